/*
 * Provides the steps from which a unit's action is put together. Most are short-circuit chains:
 * the first call that reports an action ends the rest, so the order of the operands is the order
 * of preference, and swapping them changes behaviour. The steps read the latest analysis without
 * renewing it, so it must have been made for the same unit beforehand.
 */
#include "battle/ai/tactics.h"

#include "battle/ai/attack_choice.h"
#include "battle/ai/best_choice.h"
#include "battle/ai/cell_choice.h"
#include "battle/ai/helping_skills.h"
#include "battle/ai/moves.h"
#include "battle/ai/offensive_skills.h"
#include "battle/ai/situation.h"
#include "battle/ai/threats.h"
#include "battle/rules/abilities.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "framework/base/arithmetic.h"

namespace tessaral {
namespace {

constexpr int kHopelessShare = 10;
constexpr int kTooLateToRecover = 25;
constexpr int kSupportReach = 3;

// With a camp share under 10 flight comes first. Otherwise the unit charges, makes for the castle,
// or closes with the nearest enemy, in that order.
bool AiFightOutOfFire(OfficerId unit, Cell castle) {
    const AiSituation& now = GetAiSituation();
    if (now.camp_share < kHopelessShare && (AiRetreatIfInDanger(unit) || AiMoveToSafety(unit))) return true;
    if (AiChooseCharge(unit) || MoveUnitTowardCell(unit, castle)) return true;
    return !IsNoOfficer(now.nearest_enemy) &&
           MoveUnitTowardCell(unit, FindPressedCellNear(unit, GetUnitPosition(now.nearest_enemy)));
}

/// The last castle is held even in flames.
bool AiLeaveBurningCell(OfficerId unit, Cell castle) {
    if (!IsUnitCellBurning(unit)) return false;
    if (IsUnitInAttackerCamp(unit)) {
        if (AiFightOutOfFire(unit, castle)) return true;
    } else if (CountUntakenCastles() == 1 && IsUnitOnCastleCell(unit)) {
        return AiStandAndFight(unit);
    }
    // Reached by attackers for whom nothing above worked, and by defenders who are not holding the
    // last castle.
    return MoveUnitTowardCell(unit, FindBestNeighbourCell(unit));
}

// Applies when the wounded are at least as many as the fighting, say 3000 to 2800, before day 25,
// and while the enemies together are no weaker than this unit. Once in the shelter it fights from
// there, which ends the chain and keeps it from wandering off.
bool AiRecoverAtCastle(OfficerId unit) {
    const AiSituation& now = GetAiSituation();
    if (GetUnitWounded(unit) < GetUnitFightingSoldiers(unit) || GetBattleDay() >= kTooLateToRecover ||
        now.enemy_strength < now.own_strength) {
        return false;
    }
    return GetUnitPosition(unit) == now.shelter ? AiStandAndFight(unit) : MoveUnitTowardCell(unit, now.shelter);
}

// The threatened ally is chosen only when the camp's share around him is strictly higher. With no
// enemy near the key ally his share is 100, so he is kept.
OfficerId ChooseEscortee(OfficerId unit) {
    const AiSituation& now = GetAiSituation();
    const bool better_supported = StrengthRatioAroundUnit(unit, now.threatened_ally, kSupportReach) >
                                  StrengthRatioAroundUnit(unit, now.key_ally, kSurroundings);
    return better_supported ? now.threatened_ally : now.key_ally;
}

}  // namespace

bool AiSeeToOwnSafety(OfficerId unit, Cell castle) {
    return AiRetreatIfInDanger(unit) || AiTryWeatherSkills(unit) || AiLeaveBurningCell(unit, castle) ||
           AiRecoverAtCastle(unit) || AiTryRecoverySkills(unit);
}

// Support skills are a last resort and their result is dropped, because holding the ground ends
// the chain either way.
bool AiStandAndFight(OfficerId unit, std::optional<Stance> stance) {
    const bool acted = AiTryAttackSkills(unit) || (stance && ChooseAiFormation(unit, *stance)) || AttackFromHere(unit);
    if (!acted) AiTrySupportSkills(unit);
    return true;
}

bool AiMoveOrStand(OfficerId unit, Cell goal, std::optional<Stance> stance) {
    return MoveUnitTowardCell(unit, goal) || AiStandAndFight(unit, stance);
}

bool AiEscortAlly(OfficerId unit, OfficerId ally) {
    const AiSituation& now = GetAiSituation();
    // Urgency overrides escorting, and a unit on a castle cell does not give it up for this.
    if (!now.ruler_pressed || now.urgent || !IsUnitOfMainSide(unit) || IsUnitOnCastleCell(unit)) return false;
    return MoveUnitTowardCell(unit, FindPressedCellNear(unit, GetUnitPosition(ally)));
}

bool AiShootFromRange(OfficerId unit, OfficerId target) {
    const AiSituation& now = GetAiSituation();
    // A target that outranges the unit could answer from where the unit cannot reach, so keeping
    // away gains nothing.
    if (now.urgent || !now.prefers_bow || GetUnitRange(target) > GetUnitRange(unit)) return false;
    if (HasRattanArmour(target) && !CanShootFireArrows(unit)) return false;
    return AttackFromHere(unit) || MoveUnitTowardCell(unit, FindRangedCellAgainst(unit, target));
}

// The two special moves need an adjacent target and a friend within three cells who has not acted.
// At strength 5 against 50 the share is 9, so with a friend stronger than 5 the unit withdraws.
// Otherwise it tries to shift to another cell in range, and attacks if it cannot.
bool AiEngageTarget(OfficerId unit, OfficerId target) {
    if (IsNoOfficer(target)) return false;
    const OfficerId supporter =
        FindBest(ListUnitsWithin(unit, kSupportReach, Relation::kFriends, IsUnitNotActed), UnitStrength);
    if (UnitDistance(unit, target) == 1 && !IsNoOfficer(supporter)) {
        const int strength = UnitStrength(unit);
        if (RatioPercent(strength, UnitStrength(target)) < kHopelessShare && UnitStrength(supporter) > strength) {
            return AiMoveToSafety(unit);
        }
        if (MoveUnitTowardCell(unit, FindPressedCellInRangeNear(unit, GetUnitPosition(target)))) return true;
    }
    // Only its draws matter: they are part of the sequence that a seed replays.
    if (IsUnitInAttackerCamp(unit)) FindBestAdjacentCell(unit, target);
    return AttackOrMoveToAttack(unit);
}

bool AiAttackAsAttacker(OfficerId unit, Cell castle) {
    const AiSituation& now = GetAiSituation();
    // `weakest_enemy` is empty for a unit without move points, so such a unit can end up at the
    // castle line even with enemies on the map.
    const OfficerId target = now.superior ? now.nearest_enemy : now.weakest_enemy;
    if (IsNoOfficer(target)) return MoveUnitTowardCell(unit, castle);
    return AiTryAttackSkills(unit) || AiEscortAlly(unit, ChooseEscortee(unit)) || AiShootFromRange(unit, target) ||
           AiEngageTarget(unit, target) || MoveUnitTowardCell(unit, GetUnitPosition(target));
}

}  // namespace tessaral
