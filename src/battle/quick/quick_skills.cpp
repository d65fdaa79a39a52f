/*
 * Lets a unit use one skill in place of its plain attack. The cure is tried first, then the table
 * from top to bottom, and the first skill that takes effect ends the search. Each table row
 * supplies a test of whether an enemy is hit and a roll for his loss, which one shared routine
 * applies to the enemies on the map. Stamina, experience and the message are settled together at
 * the end, so a skill that fails costs nothing.
 */
#include "battle/quick/quick_skills.h"

#include <algorithm>

#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/damage.h"
#include "battle/rules/defeat.h"
#include "battle/skills/area_skills.h"
#include "battle/skills/tricks.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/rules/ordering.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"

namespace tessaral {
namespace {

constexpr int kCureStamina = 50;
constexpr int kCureMorale = 10;
constexpr int kExperiencePerUnit = 100;
constexpr int kCastingExperience = 50;

enum class Victims { kAll, kOne };

// The loss function is called just for enemies that the hit test has passed.
struct QuickSkill {
    Skill skill;
    int stamina;
    Victims victims;
    bool (*hits)(OfficerId caster, OfficerId target);
    int (*loss)(OfficerId caster, OfficerId target);
};

// Rolled anew for each enemy, so one casting may catch some and miss others.
bool SpellTakesHold(OfficerId caster, OfficerId target) {
    return ChancePercent(HalvedByComposure(SorceryChance(caster, target), target));
}

// The ground is a template argument so that each instance has the plain signature that the table's
// function pointers need.
template <Terrain kGround>
bool TargetStandsOn(OfficerId /*caster*/, OfficerId target) {
    return IsUnitOnTerrain(target, kGround);
}

// The answer depends on the caster alone, so from a castle the first enemy in the sorted list is
// the one hit.
bool CasterHoldsCastle(OfficerId caster, OfficerId /*target*/) { return IsUnitOnCastleCell(caster); }

template <AreaSkill kSkill>
int AreaLoss(OfficerId /*caster*/, OfficerId target) {
    return RollAreaSkillLoss(kSkill, target);
}

/// In the order in which they are tried.
constexpr QuickSkill kQuickSkills[] = {
    {Skill::kIllusion, 60, Victims::kAll, SpellTakesHold, AreaLoss<AreaSkill::kIllusion>},
    {Skill::kSorcery, 60, Victims::kAll, SpellTakesHold, AreaLoss<AreaSkill::kSorcery>},
    {Skill::kWaterAttack, 50, Victims::kAll, TargetStandsOn<Terrain::kWater>, AreaLoss<AreaSkill::kWaterAttack>},
    {Skill::kSandfall, 50, Victims::kAll, TargetStandsOn<Terrain::kMountain>, AreaLoss<AreaSkill::kSandfall>},
    {Skill::kRockfall, 30, Victims::kOne, CasterHoldsCastle, RockfallLoss},
    {Skill::kAmbush, 30, Victims::kOne, TargetStandsOn<Terrain::kForest>, AmbushLoss},
};

void ConcludeSkill(OfficerId caster, Skill skill, int stamina, int experience) {
    AddOfficerExperience(caster, experience);
    ReduceUnitStamina(caster, stamina);
    BattleDialog().ShowTimedMessage(Format("%s使用了%s。"_big5, GetOfficerName(caster), GetSkillName(skill)), 1);
}

/// Those who have acted today act again.
bool QuickHermitCure(OfficerId caster) {
    // Skill and stamina are the sole conditions: no dice are rolled, and nobody needs to be
    // wounded or confused. The stamina is paid once, however many friends are cured.
    if (!HasSkillAndStamina(caster, Skill::kHermitCure, kCureStamina)) return false;
    const OfficerList friends = ListUnitsOnMap(caster, Relation::kFriends);
    for (const OfficerId unit : friends) {
        AddOfficerMorale(unit, kCureMorale);
        SetUnitWounded(unit, 0);
        ClearUnitConfused(unit);
        ClearUnitActed(unit);
        RestoreMovePoints(unit);
    }
    ConcludeSkill(caster, Skill::kHermitCure, kCureStamina, kExperiencePerUnit * static_cast<int>(friends.size()));
    return true;
}

/// In percent: a schemer turns to his skills, a warrior to his spear.
int TasteForSkills(OfficerId unit) {
    // Intelligence 90 and war 40 give 80 + 10 = 90 percent; intelligence 50 and war 90 fall below
    // zero, are held at 0 and give 10. The result stays within 10 and 90.
    return std::clamp(GetOfficerIntelligence(unit) + 30 - GetOfficerWar(unit), 0, 80) + 10;
}

bool TryQuickBattleSkill(OfficerId caster, const QuickSkill& skill) {
    if (!HasSkillAndStamina(caster, skill.skill, skill.stamina)) return false;
    OfficerList enemies = ListUnitsOnMap(caster, Relation::kEnemies);
    // Rolled separately for each skill the unit could afford, so knowing several raises the chance
    // that one is used.
    if (enemies.empty() || !ChancePercent(TasteForSkills(caster))) return false;

    // The order decides who suffers from a skill with a single victim.
    SortOfficersByKey(enemies, GetUnitFightingSoldiers);
    int hits = 0;
    for (const OfficerId enemy : enemies) {
        if (!skill.hits(caster, enemy)) continue;
        ApplyBattleLoss(caster, enemy, skill.loss(caster, enemy), Critical::kNever);
        ++hits;
        if (skill.victims == Victims::kOne) break;
    }
    // Only an illusion is paid for when it deceives nobody.
    if (hits == 0 && skill.skill != Skill::kIllusion) return false;

    // Defeats wait until all losses have been dealt, so the loop above runs over units that are
    // still in place.
    for (const OfficerId enemy : enemies) DefeatUnitIfSpent(enemy, caster);
    // Three hits earn 3 * 100 + 50 = 350; an illusion that deceives nobody still earns 50.
    ConcludeSkill(caster, skill.skill, skill.stamina, kExperiencePerUnit * hits + kCastingExperience);
    return true;
}

}  // namespace

bool TryQuickUnitSkills(OfficerId unit) {
    return QuickHermitCure(unit) ||
           std::any_of(std::begin(kQuickSkills), std::end(kQuickSkills),
                       [unit](const QuickSkill& skill) { return TryQuickBattleSkill(unit, skill); });
}

}  // namespace tessaral
