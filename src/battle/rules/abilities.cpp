/*
 * Answers what a unit can do at this moment by combining its officer's skills with its state in
 * the battle. Most formation questions go through GetUnitFormation, so confusion or being stuck
 * reaches range, movement and the charge test without further checks. Just two functions change
 * anything: one refills the move points, the other may mark a unit as wary of a trick.
 */
#include "battle/rules/abilities.h"

#include <algorithm>

#include "battle/state/field.h"
#include "battle/state/units.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/world/cast.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kRapidAttackMovement = 10;

int WarinessChance(OfficerId officer) {
    // This one officer is sure to become wary; the formula below does not apply to him.
    if (GetOfficerPortrait(officer) == cast::kGuoJia) return kPercent;
    // Intelligence 85 at difficulty 2 gives 8 + 20 = 28; with 50 victories of his force the chance
    // is 2 * 28 + 10 = 66 percent. Intelligence counts in whole tens.
    const int wits = GetOfficerIntelligence(officer) / 10 + 10 * GetDifficulty();
    return std::min(2 * wits + GetForceVictories(GetOfficerForce(officer)) / 5, kPercent);
}

}  // namespace

bool HasRattanArmour(OfficerId officer) { return OfficerHasBattleSkill(officer, Skill::kRattanArmour); }
bool HasComposure(OfficerId officer) { return OfficerHasBattleSkill(officer, Skill::kComposure); }
bool CanShootFireArrows(OfficerId officer) {
    return !IsRaining() && OfficerHasBattleSkill(officer, Skill::kFireArrows);
}

bool HasSkillAndStamina(OfficerId officer, Skill skill, int stamina) {
    return OfficerHasBattleSkill(officer, skill) && HasStamina(officer, stamina);
}

// Whole-number division: a chance of 35 becomes 17, and a chance of 1 becomes 0.
int HalvedByComposure(int chance, OfficerId target) { return HasComposure(target) ? chance / 2 : chance; }

Formation GetUnitFormation(OfficerId officer) {
    // The officer's own formation is left as it is, so it counts again once the unit is neither
    // confused nor stuck.
    return IsUnitConfused(officer) || IsUnitStuck(officer) ? Formation::kUnformed : GetOfficerFormation(officer);
}

bool IsUnitInFormation(OfficerId officer, Formation formation) { return GetUnitFormation(officer) == formation; }
bool IsUnitWithoutFormation(OfficerId officer) { return IsUnitInFormation(officer, Formation::kUnformed); }

bool IsChargeFormation(OfficerId officer) {
    return IsUnitInFormation(officer, Formation::kFishScale) || IsUnitInFormation(officer, Formation::kArrowhead);
}

bool CanChangeFormation(OfficerId officer) {
    // Confusion rules out a change for everyone, but being stuck does not. Otherwise any one of
    // the three qualities is enough.
    return !IsUnitConfused(officer) && (OfficerHasBattleSkill(officer, Skill::kTactician) ||
                                        IsOfficerStrategist(officer) || IsOfficerRuler(officer));
}

int GetUnitRange(OfficerId officer) {
    // The rating is that of the formation it fights in, so a confused archer may lose reach, while
    // the extra cell for the skill remains.
    const int range = GetFormationRatings(GetUnitFormation(officer), officer).range;
    return OfficerHasBattleSkill(officer, Skill::kLongShot) ? range + 1 : range;
}

int GetUnitMovement(OfficerId officer) {
    const int movement = GetFormationMovement(GetUnitFormation(officer));
    // The bonus needs all three: a formation, an active rapid attack and the skill. Confusion
    // therefore takes it away even while the attack is active.
    const bool rapid = !IsUnitWithoutFormation(officer) && IsRapidAttackActive(officer) &&
                       OfficerHasBattleSkill(officer, Skill::kRapidAttack);
    return rapid ? movement + kRapidAttackMovement : movement;
}

// Sets the points instead of adding to them, so what was left over is not carried along.
void RestoreMovePoints(OfficerId officer) { SetUnitMovePoints(officer, GetUnitMovement(officer)); }

int GetUnitTerrainDefence(OfficerId officer) { return GetTerrainDefence(officer, GetUnitPosition(officer)); }

void TryMakeUnitWary(OfficerId officer, Trick trick) {
    // A unit already wary of this trick is not rolled for again. Wariness is kept for each trick
    // separately.
    if (!TestUnitWary(officer, trick) && ChancePercent(WarinessChance(officer))) MarkUnitWary(officer, trick);
}

}  // namespace tessaral
