/*
 * Resolves three orders that a unit carries out itself: a blow at all adjacent enemies, arrows at
 * everyone in range, and a fresh set of move points. For each, the `CanUse...` test checks skill,
 * stamina and circumstances, the `Use...` step deals with the player, and a third function spends
 * the stamina and applies the effects. Rouse and volley deal their losses first and test the
 * struck units for defeat afterwards. Either can also cost the caster his own unit, and then the
 * closing rewards are skipped.
 */
#include "battle/skills/feats.h"

#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/attacks.h"
#include "battle/rules/damage.h"
#include "battle/rules/defeat.h"
#include "battle/rules/facing.h"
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

constexpr int kRouseStamina = 30;
constexpr int kRouseMorale = 5;
constexpr int kVolleyStamina = 50;
constexpr int kExperiencePerTarget = 100;
constexpr int kRapidAttackStamina = 25;
constexpr int kRapidAttackExperience = 50;

// The caster is turned toward each enemy before that blow is dealt. Nothing is redrawn for these
// turns, and his own facing is put back once, after the last blow.
void StrikeAllRound(OfficerId caster, const OfficerList& enemies) {
    const Facing facing = GetUnitFacing(caster);
    for (const OfficerId enemy : enemies) {
        TurnUnitToward(caster, enemy, Redraw::kNo);
        DealLoss(caster, enemy, kMeleeBlow);
    }
    SetUnitFacing(caster, facing);
}

/// Gives the enemy who felled the caster; none when he stands. Each enemy turns to the caster for its blow, as the
/// caster did for his, so that one looking away is not weakened by it.
OfficerId TakeAnsweringBlows(OfficerId caster, const OfficerList& enemies) {
    for (const OfficerId enemy : enemies) {
        const Facing facing = GetUnitFacing(enemy);
        TurnUnitToward(enemy, caster, Redraw::kNo);
        DealLoss(enemy, caster, kMeleeBlow);
        SetUnitFacing(enemy, facing);
        // Tested after every blow, so the enemy returned is the one whose blow left no fighting
        // soldiers. Enemies later in the list do not strike.
        if (!HasFightingSoldiers(caster)) return enemy;
    }
    return kNoOfficer;
}

// An enemy is always hit. A friend who is wary of volleys is never hit, and any other friend is
// hit at the chance that the caster's training gives.
int VolleyHitChance(OfficerId caster, OfficerId target) {
    if (AreEnemyCamps(caster, target)) return kPercent;
    return IsUnitWaryOfSkill(target, Trick::kVolley) ? 0 : VolleyFriendlyFireChance(caster);
}

void HitWithVolley(OfficerId caster, OfficerId target) {
    // A third of the intelligence is the chance of fire, so 90 gives 30 percent. A unit that
    // cannot shoot fire arrows gets 0.
    const bool fire = ChancePercent(CanShootFireArrows(caster) ? GetOfficerIntelligence(caster) / 3 : 0);
    BattleScreen().AnimateArrowVolley(caster, target, fire);
    ExchangeArrowLosses(caster, target);
    const bool kindled = fire && TrySetTargetOnFire(caster, target);
    // The rattan armour effect plays only when the target was not set alight, whether the arrows
    // carried no fire or the fire failed to take.
    if (!kindled && HasRattanArmour(target)) PlayUnitEffect(GroupEffect::kRattanArmour, target);
}

void GainExperienceFor(OfficerId caster, const OfficerList& targets) {
    AddOfficerExperience(caster, kExperiencePerTarget * static_cast<int>(targets.size()));
}

}  // namespace

// Rouse

bool CanUseRouse(OfficerId caster) {
    return HasSkillAndStamina(caster, Skill::kRouse, kRouseStamina) &&
           !ListAdjacentUnits(caster, Relation::kEnemies).empty();
}

bool UseRouse(OfficerId caster) {
    if (!RequireTargets(ListAdjacentUnits(caster, Relation::kEnemies))) return false;
    Rouse(caster);
    return true;
}

// Takes no yes or no from the player and does not test the targets again; `UseRouse` does that
// first. All blows are struck before any is answered, and the stamina is paid even when the answer
// fells the caster.
void Rouse(OfficerId caster) {
    const OfficerList enemies = ListAdjacentUnits(caster, Relation::kEnemies);
    OfficerSays(caster, FormatMessage(msg::kRouses, GetOfficerRuler(caster)));
    BattleScreen().AnimateHitOnUnits(caster, enemies);
    StrikeAllRound(caster, enemies);
    BattleScreen().ShowTroopsPopups(enemies);
    const OfficerId victor = TakeAnsweringBlows(caster, enemies);
    ShowUnitLosses(caster);
    ReduceUnitStamina(caster, kRouseStamina);
    // A felled caster ends the feat here: the enemies are not tested for defeat, and he gains
    // neither morale nor experience.
    if (!IsNoOfficer(victor)) return DefeatUnitIfEnemy(caster, victor);

    for (const OfficerId enemy : enemies) DefeatUnitIfSpent(enemy, caster);
    AddOfficerMorale(caster, kRouseMorale);
    GainExperienceFor(caster, enemies);
}

// Volley

bool CanUseVolley(OfficerId caster) {
    return HasSkillAndStamina(caster, Skill::kVolley, kVolleyStamina) && !ListVolleyTargets(caster).empty();
}

bool UseVolley(OfficerId caster) {
    return UseOnAllTargets(caster, ListVolleyTargets(caster), msg::kVolleyQuestion, CastVolley);
}

OfficerList ListVolleyTargets(OfficerId caster) {
    return ListUnitsWithin(caster, GetUnitRange(caster), Relation::kEveryone);
}

// Integer arithmetic, never below 1 while training is 120 or less. Training 100 gives 20 * 2 / 3 +
// 1 = 14 percent, and training 0 gives 81.
int VolleyFriendlyFireChance(OfficerId caster) { return (120 - GetOfficerTraining(caster)) * 2 / 3 + 1; }

// Shoots at the list it is given, so the caller decides the targets. Stamina goes first and is
// lost even if every arrow misses.
void CastVolley(OfficerId caster, const OfficerList& targets) {
    OfficerSays(caster, FormatMessage(msg::kLoosesVolley));
    ReduceUnitStamina(caster, kVolleyStamina);
    OfficerList hits;
    for (const OfficerId target : targets) {
        if (SeededChance(VolleyHitChance(caster, target), caster, target)) {
            HitWithVolley(caster, target);
            hits.push_back(target);
        }
        // Comes after the roll, so a friend made wary now is spared by later volleys, not by this
        // one. It is tried on units that were missed too.
        TryMakeUnitWary(target, Trick::kVolley);
    }
    if (hits.empty()) return ShowBattleMessage(FormatMessage(msg::kVolleyMissed));

    BattleScreen().ShowTroopsPopups(hits);
    RedrawTroopCounts();
    for (const OfficerId hit : hits) {
        // Only a unit that survives its losses shoots back. This waits until all arrows have
        // landed, so return fire cannot cut the volley short.
        if (!DefeatUnitIfSpent(hit, caster)) ReturnFire(hit, caster);
        // Return fire may remove the caster. The remaining hits then neither test for defeat nor
        // answer, and no experience is given.
        if (!IsUnitOnMap(caster)) return;
    }
    GainExperienceFor(caster, hits);
}

// Rapid attack

bool CanUseRapidAttack(OfficerId caster) {
    // Refused while one is already in force, so a unit cannot keep buying back its move points
    // with stamina.
    return HasSkillAndStamina(caster, Skill::kRapidAttack, kRapidAttackStamina) && !IsRapidAttackActive(caster);
}

bool UseRapidAttack(OfficerId caster) { return UseAfterQuestion(caster, msg::kRapidAttackQuestion, DoRapidAttack); }

void DoRapidAttack(OfficerId caster) {
    OfficerSays(caster, FormatMessage(msg::kRushesForward));
    SetRapidAttack(caster);
    RestoreMovePoints(caster);
    AddOfficerExperience(caster, kRapidAttackExperience);
    ReduceUnitStamina(caster, kRapidAttackStamina);
}

}  // namespace tessaral
