/*
 * Decides what a defending unit does, trying one strategy after another until one returns true.
 * Safety comes first, then the ruler's or last unit's hold on a castle, then the needs of castles
 * and allies, and only after these the attack. The helpers nest in the same way, so a false means
 * "nothing to do here" and passes the unit on. They share the figures of GetAiSituation, and the
 * thresholds on strength decide between guarding, raiding and sallying.
 */
#include "battle/ai/defender_strategy.h"

#include "battle/ai/attack_choice.h"
#include "battle/ai/cell_choice.h"
#include "battle/ai/helping_skills.h"
#include "battle/ai/moves.h"
#include "battle/ai/offensive_skills.h"
#include "battle/ai/situation.h"
#include "battle/ai/tactics.h"
#include "battle/ai/threats.h"
#include "battle/rules/abilities.h"
#include "battle/state/field.h"
#include "battle/state/units.h"
#include "core/records/officer.h"

namespace tessaral {
namespace {

// Shares of strength: below the first two a castle or the ruler needs help, and from the others on the camp can afford
// to sally, to leave its key ally alone, and to raid the depot.
constexpr int kSafeCastleShare = 40;
constexpr int kSafeRulerShare = 60;
constexpr int kSallyShare = 66;
constexpr int kCarefreeShare = 70;
constexpr int kRaidShare = 80;
/// Shares of its own camp: a unit that will not be missed, and one that is all of it.
constexpr int kSpareUnitShare = 10;
constexpr int kWholeCampShare = 50;
// From this distance on, the unit tries an attack from where it stands before it thinks of
// guarding the key ally.
constexpr int kDistantEnemy = 5;

int DistanceTo(OfficerId unit, Cell cell) { return CellDistance(GetUnitPosition(unit), cell); }

/// The ruler, or else the last unit.
bool AiRulerHoldsCastle(OfficerId unit, Cell castle) {
    const AiSituation& now = GetAiSituation();
    if (!IsOfficerRuler(unit) && now.friendly_units > 1) return false;
    // With another castle still untaken a weak ruler may flee even from the one he is on. With
    // only one left, he holds it if he is there already.
    if (CountUntakenCastles() > 1 && now.is_weak_ruler && AiMoveToSafety(unit)) return true;
    if (GetUnitPosition(unit) == castle) return AiStandAndFight(unit, Stance::kDefensive);
    if (IsUnitOnCastleCell(unit)) return false;
    return (now.is_weak_ruler && AiMoveToSafety(unit)) || MoveUnitTowardCell(unit, castle);
}

bool AiRescueRuler(OfficerId unit) {
    const AiSituation& now = GetAiSituation();
    const OfficerId ruler = now.key_ally;
    if (now.threatened_ally != ruler || !IsOfficerRuler(ruler) ||
        StrengthRatioAroundUnit(unit, ruler, kSurroundings) >= kSafeRulerShare) {
        return false;
    }
    const OfficerId enemy = now.nearest_enemy;
    // The enemy nearest to this unit is engaged only if his range reaches the ruler; otherwise the
    // unit closes up to the ruler.
    const bool under_fire = !IsNoOfficer(enemy) && UnitDistance(enemy, ruler) <= GetUnitRange(enemy);
    return (under_fire && AiEngageTarget(unit, enemy)) || MoveUnitTowardCell(unit, GetUnitPosition(ruler));
}

/// A fort is held for as long as the enemy has not got past it.
bool AiCoverAllies(OfficerId unit, Cell castle) {
    const AiSituation& now = GetAiSituation();
    // With the enemy 6 cells from the castle and the unit 4, the fort is held. At equal distances
    // the enemy counts as past it.
    if (IsUnitOnTerrain(unit, Terrain::kFort) && DistanceTo(now.nearest_enemy, castle) > DistanceTo(unit, castle)) {
        return AiStandAndFight(unit, Stance::kDefensive);
    }
    if (IsUnitOnTerrain(now.threatened_ally, Terrain::kFort)) {
        return AiMoveOrStand(unit, GetUnitPosition(now.threatened_ally), Stance::kDefensive);
    }
    return AiRescueRuler(unit);
}

bool AiGuardCastle(OfficerId unit, Cell castle) {
    if (castle == kNoCell || GetUnitPosition(unit) == castle) return false;
    return MoveUnitTowardCell(unit, FindPressedCellNear(unit, castle)) || MoveUnitTowardCell(unit, castle);
}

bool AiRaidDepotOrGuardCastle(OfficerId unit, Cell castle) {
    const AiSituation& now = GetAiSituation();
    const bool can_be_spared = now.camp_share >= kRaidShare || now.own_share_of_camp < kSpareUnitShare;
    // A camp share of 85, or an own share of 5, frees the unit to raid. With 50 and 20 it stays
    // tied to the castle, and acts only if the share there is below 40. A unit that can be spared
    // but finds no depot guards the castle too.
    if (!can_be_spared && StrengthRatioAtCell(unit, castle, kSurroundings) >= kSafeCastleShare) return false;
    const bool raids = can_be_spared && GetDepotPosition() != kNoCell;
    const Cell goal = raids ? GetDepotPosition() : castle;
    // On a longer way the marching formation comes first, and a change of it ends the search
    // before any step is taken.
    if (!IsNearCell(unit, goal) && AdaptAiFormationForMarch(unit)) return true;
    return raids ? MoveUnitTowardCell(unit, goal) : AiGuardCastle(unit, castle);
}

bool AiTakeCastle(OfficerId unit, Cell castle) {
    const AiSituation& now = GetAiSituation();
    // On the castle the unit digs in only if it is the last one untaken. Otherwise the false leads
    // straight on to the attack, past the duties to allies below.
    if (GetUnitPosition(unit) == castle) return CountUntakenCastles() == 1 && AiStandAndFight(unit, Stance::kDefensive);
    if (AiCoverAllies(unit, castle)) return true;
    if (IsCellInMoveRange(castle) && IsCellFree(castle) && MoveUnitTowardCell(unit, castle)) return true;
    // A key ally of the weaker side who already stands on an untaken castle does not leave it to
    // raid or to guard another.
    const bool keeps_own_castle =
        unit == now.key_ally && now.own_strength < now.enemy_strength && IsUntakenCastleAt(GetUnitPosition(unit));
    return !keeps_own_castle && AiRaidDepotOrGuardCastle(unit, castle);
}

bool AiGuardKeyAlly(OfficerId unit) {
    const AiSituation& now = GetAiSituation();
    if (IsUnitOnCastleCell(unit)) return false;
    // Tried before the test of the camp's strength, so a unit beside its key ally strikes even
    // when the camp is carefree.
    if (UnitDistance(unit, now.key_ally) == 1 && AttackFromHere(unit)) return true;
    if (now.enemy_units <= 1 || now.camp_share >= kCarefreeShare) return false;
    return AiEscortAlly(unit, now.key_ally) || MoveUnitTowardCell(unit, GetUnitPosition(now.key_ally));
}

bool AiAttackAsDefender(OfficerId unit, Cell castle) {
    const AiSituation& now = GetAiSituation();
    if (IsNoOfficer(now.nearest_enemy)) return MoveUnitTowardCell(unit, castle);
    if ((IsUnitOfAlliedSide(unit) && AiAttackAsAttacker(unit, castle)) || AiTryAttackSkills(unit)) return true;
    // A unit on its castle gets no further than this: it strikes from the walls or does nothing,
    // and neither escorts nor sallies.
    if (GetUnitPosition(unit) == castle) return AttackFromHere(unit);
    if (UnitDistance(unit, now.nearest_enemy) >= kDistantEnemy && AttackFromHere(unit)) return true;
    if (AiGuardKeyAlly(unit)) return true;
    // Escort duty ends at a share of 70 but sallies begin at 66, so at 68 the unit looks to its
    // key ally first and sallies only if that came to nothing.
    const bool sallies =
        now.camp_share >= kSallyShare || now.own_share_of_camp >= kWholeCampShare || now.enemy_units <= 1;
    return sallies && AiAttackAsAttacker(unit, castle);
}

}  // namespace

bool RunDefenderStrategies(OfficerId unit) {
    const Cell castle = ChooseCastleToDefend(unit);
    // The attack is given the castle target of the analysis, not the castle chosen above, and
    // reads it only after the earlier strategies have declined.
    return AiSeeToOwnSafety(unit, castle) || AiRulerHoldsCastle(unit, castle) || AiTakeCastle(unit, castle) ||
           AiAttackAsDefender(unit, GetAiSituation().castle_target) || AiTrySupportSkills(unit);
}

}  // namespace tessaral
