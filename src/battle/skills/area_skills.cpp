/*
 * Runs the area skills from one table, whose rows hold the cost, reach, ground, texts and effect
 * of a skill. The player's way in, UseAreaSkill, asks first; the computer's,
 * CastAreaSkillWithSpeech, does not, and both meet in SpeakAndCast. The effect takes the losses
 * and returns the units it hit. ConcludeHits then shows the losses, removes spent units and grants
 * experience, so an effect must leave out of its list whoever escaped.
 */
#include "battle/skills/area_skills.h"

#include <algorithm>
#include <optional>

#include "battle/presenter/highlights.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/confusion.h"
#include "battle/rules/damage.h"
#include "battle/rules/defeat.h"
#include "battle/rules/rolls.h"
#include "battle/skills/casting.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/random.h"
#include "messages/battle/skills.h"

namespace tessaral {
namespace {

constexpr int kExperiencePerHit = 100;
constexpr int kCastingExperience = 50;

int RollGreatLoss() { return RandomBelow(1000) + 2000; }

// An odd loss is rounded down when halved: 2,501 becomes 1,250.
int HalvedAtHome(int loss, OfficerId target, TerrainType home) {
    return GetOfficerFormationTerrain(target) == home ? loss / 2 : loss;
}

// Every three full points of intelligence take one off the chance: 90 takes off 30, 89 only 29.
int Gullibility(OfficerId target) { return kPercent - GetOfficerIntelligence(target) / 3; }

// Plays over all targets before any chance is rolled, so the picture does not give away who will
// resist.
void ShowSpell(OfficerId caster, UnitAnimation animation, const OfficerList& targets) {
    BattleScreen().PlayUnitAnimation(animation, caster);
    BattleScreen().WaitStepsOrInput(5);
    BattleScreen().PlayGroupEffect(GroupEffect::kSorcery, targets);
}

// The effects. Each gives the units that it hit.

OfficerList IllusionEffect(OfficerId caster, const OfficerList& targets) {
    ShowSpell(caster, UnitAnimation::kIllusion, targets);
    OfficerList hits;
    for (const OfficerId target : targets) {
        if (!SeededChance(IllusionChance(caster, target), caster, target)) continue;
        TakeSoldierLoss(target, RollGreatLoss());
        SubOfficerMorale(target, RandomBelow(6) + 15);
        hits.push_back(target);
    }
    // The hit units are confused together, after their losses, and not one by one in the loop.
    if (!hits.empty()) ConfuseUnits(hits);
    return hits;
}

OfficerList SorceryEffect(OfficerId caster, const OfficerList& targets) {
    ShowSpell(caster, UnitAnimation::kSorcery, targets);
    OfficerList hits;
    for (const OfficerId target : targets) {
        if (!SeededChance(SorceryChance(caster, target), caster, target)) continue;
        // Training and morale are drawn separately, each falling by 10 to 20.
        SubOfficerTraining(target, RandomBelow(11) + 10);
        SubOfficerMorale(target, RandomBelow(11) + 10);
        TakeSoldierLoss(target, RollGreatLoss());
        hits.push_back(target);
    }
    if (!hits.empty()) ShowBattleMessage(FormatMessage(msg::kSorceryTookHold));
    return hits;
}

OfficerList WaterAttackEffect(OfficerId caster, const OfficerList& targets) {
    BattleScreen().PlayMapFigure(MapFigure::kWaterRing, GetUnitPosition(caster));
    OfficerList hits;
    OfficerList spared;
    // There is no chance roll here: the skill alone decides who is spared.
    for (const OfficerId target : targets) {
        (OfficerHasBattleSkill(target, Skill::kWaterGod) ? spared : hits).push_back(target);
    }
    if (!spared.empty()) {
        // The first of the spared speaks for them all.
        OfficerSays(spared.front(), FormatMessage(msg::kSparedByWater));
        BattleScreen().PlayGroupEffect(GroupEffect::kSparedByWaterGod, spared);
    }
    for (const OfficerId target : hits) {
        // The cap comes before the halving. A unit of 1,200 at home on water that rolls 2,400 is
        // capped to 1,200 and loses 600; halving first would cost it all 1,200.
        const int swept_away = std::min(RollGreatLoss(), GetUnitFightingSoldiers(target));
        TakeSoldierLoss(target, HalvedAtHome(swept_away, target, TerrainType::kWater));
    }
    BattleScreen().PlayGroupEffect(GroupEffect::kWater, hits);
    return hits;
}

OfficerList SandfallEffect(OfficerId caster, const OfficerList& targets) {
    OfficerList hits;
    for (const OfficerId target : targets) {
        const int loss = RollAreaSkillLoss(AreaSkill::kSandfall, target);
        if (SeededChance(SandfallChance(caster, target), caster, target)) {
            ApplyBattleLoss(caster, target, loss, Critical::kNever);
            hits.push_back(target);
        }
        // Follows the roll and applies to hit and missed alike. A target made wary earlier would
        // have a chance of 0 in this very cast, unless it had no formation.
        TryMakeUnitWary(target, Trick::kSandfall);
    }
    BattleScreen().PlayGroupEffect(GroupEffect::kSandfall, hits);
    return hits;
}

struct AreaSkillRule {
    Skill skill;
    int stamina;
    int reach;
    /// The ground that a target must stand on. A skill without one is a spell, cast under a darkened sky.
    std::optional<Terrain> ground;
    Message<> question;
    Message<> words;
    OfficerList (*effect)(OfficerId caster, const OfficerList& targets);
};

/// In the order of `AreaSkill`.
constexpr AreaSkillRule kRules[] = {
    {Skill::kIllusion, 60, 5, std::nullopt, msg::kIllusionQuestion, msg::kCastsIllusion, IllusionEffect},
    {Skill::kSorcery, 60, 4, std::nullopt, msg::kSorceryQuestion, msg::kCastsSorcery, SorceryEffect},
    {Skill::kWaterAttack, 50, 4, Terrain::kWater, msg::kWaterAttackQuestion, msg::kCastsWaterAttack, WaterAttackEffect},
    {Skill::kSandfall, 50, 4, Terrain::kMountain, msg::kSandfallQuestion, msg::kCastsSandfall, SandfallEffect},
};

// The enum value is the row number, so a new skill needs its row at the same position in the
// table.
const AreaSkillRule& RuleOf(AreaSkill skill) { return kRules[ToNumber(skill)]; }

void ShowReach(const AreaSkillRule& rule, OfficerId caster) {
    std::vector<Cell> cells = ListCellsInDistanceBand(GetUnitPosition(caster), 1, rule.reach);
    // Only cells with units of the caster's own camp are left out. Empty cells and unsuitable
    // ground stay lit, so the range shown can be wider than the list of targets.
    std::erase_if(cells,
                  [caster](Cell cell) { return IsCellOccupied(cell) && AreSameCamp(caster, GetUnitAtCell(cell)); });
    ShowSkillRange(cells);
}

// The popups and counts come before the defeats, while the spent units are still there to be
// shown. Three hits give 350 experience; a cast without hits gives none.
void ConcludeHits(OfficerId caster, const OfficerList& hits) {
    if (hits.empty()) return ReportSkillFailed();
    BattleScreen().ShowTroopsPopups(hits);
    RedrawTroopCounts();
    for (const OfficerId hit : hits) DefeatUnitIfSpent(hit, caster);
    AddOfficerExperience(caster, kExperiencePerHit * static_cast<int>(hits.size()) + kCastingExperience);
}

/// Begins with the reach still on the screen.
void SpeakAndCast(const AreaSkillRule& rule, OfficerId caster, const OfficerList& targets) {
    OfficerSays(caster, FormatMessage(rule.words));
    HideSkillRange();
    if (!rule.ground) BattleScreen().DarkenBattleColours();
    ConcludeHits(caster, rule.effect(caster, targets));
    // The stamina is spent even when every target resisted.
    ReduceUnitStamina(caster, rule.stamina);
    if (!rule.ground) BattleScreen().ApplyBattleColours();
}

}  // namespace

bool CanUseAreaSkill(AreaSkill skill, OfficerId caster) {
    const AreaSkillRule& rule = RuleOf(skill);
    return HasSkillAndStamina(caster, rule.skill, rule.stamina) && !ListAreaSkillTargets(skill, caster).empty();
}

// Checks for targets but not for skill or stamina, which CanUseAreaSkill covers. False means that
// nothing was spent.
bool UseAreaSkill(AreaSkill skill, OfficerId caster) {
    const AreaSkillRule& rule = RuleOf(skill);
    const OfficerList targets = ListAreaSkillTargets(skill, caster);
    if (!RequireTargets(targets)) return false;
    ShowReach(rule, caster);
    if (!ConfirmSkill(rule.question)) {
        // After a yes the range stays until SpeakAndCast hides it, so only a refusal clears it
        // here.
        HideSkillRange();
        return false;
    }
    SpeakAndCast(rule, caster, targets);
    return true;
}

OfficerList ListAreaSkillTargets(AreaSkill skill, OfficerId caster) {
    const AreaSkillRule& rule = RuleOf(skill);
    return ListUnitsWithin(caster, rule.reach, Relation::kEnemies,
                           [&rule](OfficerId enemy) { return !rule.ground || IsUnitOnTerrain(enemy, *rule.ground); });
}

// The targets are used as given, without a check of reach or ground; they should come from
// ListAreaSkillTargets.
void CastAreaSkillWithSpeech(AreaSkill skill, OfficerId caster, const OfficerList& targets) {
    ShowReach(RuleOf(skill), caster);
    SpeakAndCast(RuleOf(skill), caster, targets);
}

int IllusionChance(OfficerId /*caster*/, OfficerId target) {
    // Fire under the target lifts the chance to the full value, but composure can still halve it.
    return HalvedByComposure(IsUnitCellBurning(target) ? kPercent : Gullibility(target), target);
}

int SorceryChance(OfficerId /*caster*/, OfficerId target) { return Gullibility(target); }

int SandfallChance(OfficerId /*caster*/, OfficerId target) {
    // Tested first, so a unit without formation is hit even when it is wary.
    if (IsUnitWithoutFormation(target)) return kPercent;
    return IsUnitWaryOfSkill(target, Trick::kSandfall) ? 0 : HalvedByComposure(Gullibility(target), target);
}

// WaterAttackEffect does not use this, as it caps the loss before halving; a change to the water
// rule has to be made in both. Illusion and sorcery are never halved.
int RollAreaSkillLoss(AreaSkill skill, OfficerId target) {
    const int loss = RollGreatLoss();
    if (skill == AreaSkill::kWaterAttack) return HalvedAtHome(loss, target, TerrainType::kWater);
    return skill == AreaSkill::kSandfall ? HalvedAtHome(loss, target, TerrainType::kHills) : loss;
}

}  // namespace tessaral
