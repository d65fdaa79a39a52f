#include "battle/ai/moves.h"

#include "battle/ai/cell_choice.h"
#include "battle/ai/situation.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/movement.h"
#include "battle/rules/paths.h"
#include "battle/rules/withdrawal.h"
#include "battle/state/field.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/script/format_message.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "messages/battle/withdrawal.h"

namespace tessaral {
namespace {

// Shares of strength, in percent. Below the first three a battle is lost, unless help on the march brings the fourth.
constexpr int kLostAttackShare = 20;
constexpr int kLostDefenceShare = 10;
constexpr int kLostLeaderShare = 5;
constexpr int kShareWorthWaitingFor = 40;
/// A ruler whose own unit is spent keeps the field while his army has more than this.
constexpr int kSoundArmyShare = 40;
constexpr int kSpentRulerShare = 10;
constexpr int kRemnantShare = 3;

/// The last unoccupied cell of the cheapest way that lies within the move range; `kNoCell` when there is none.
Cell FindEndOfMarch(OfficerId unit, Cell goal) {
    SearchPaths(goal, PathSearch::kPlanningRoute, unit);
    Cell end = kNoCell;
    Cell cell = GetUnitPosition(unit);
    while (const std::optional<Facing> way = StepTowardTarget(cell)) {
        const Cell next = Neighbour(cell, *way);
        // Beside a goal that cannot be entered, the cheapest step leads back again.
        if (!IsCellInMoveRange(next) || GetPathCostAt(next) >= GetPathCostAt(cell)) break;
        cell = next;
        if (!IsCellOccupied(cell)) end = cell;
    }
    return end;
}

/// Only the ruler, or the last unit, gives the battle up.
bool IsAiCampLost(OfficerId unit) {
    const AiSituation& now = GetAiSituation();
    if (!IsOfficerRuler(unit) && now.friendly_units > 1) return false;
    const int share_with_help = RatioPercent(now.friendly_arriving + now.friendly_strength, now.enemy_strength);
    if (now.friendly_arriving != 0 && share_with_help >= kShareWorthWaitingFor) return false;
    const int lost_below = IsUnitInAttackerCamp(unit) ? kLostAttackShare : kLostDefenceShare;
    return now.camp_share < lost_below || now.own_versus_enemy < kLostLeaderShare;
}

bool IsRemnant(OfficerId unit) {
    const AiSituation& now = GetAiSituation();
    return now.own_strength < now.enemy_strength &&
           (now.own_share_of_camp < kRemnantShare ||
            (IsUnitInAttackerCamp(unit) && now.own_versus_enemy < kRemnantShare));
}

bool IsRulerOfSoundArmy(OfficerId unit) {
    const AiSituation& now = GetAiSituation();
    return IsOfficerRuler(unit) && now.own_share_of_camp < kSpentRulerShare && now.camp_share > kSoundArmyShare;
}

}  // namespace

bool MoveUnitTowardCell(OfficerId unit, Cell goal) {
    if (goal == kNoCell) return false;
    const Cell end = goal == GetUnitPosition(unit) ? kNoCell : FindEndOfMarch(unit, goal);
    return end == kNoCell ? OfferAttackAfterMove(unit) : MoveUnitByComputer(unit, end);
}

bool AiMoveToSafety(OfficerId unit) {
    const Cell depot = GetDepotPosition();
    if (IsUnitInAttackerCamp(unit) && !IsCellOccupied(depot) && MoveUnitTowardCell(unit, depot)) return true;
    return MoveUnitTowardCell(unit, FindSafestReachableCell(unit));
}

bool AiRetreatIfInDanger(OfficerId unit) {
    const CityList cities = ListWithdrawalCities(unit);
    if (cities.empty()) return false;
    const CityId city = RandomEntry(cities);
    if (IsAiCampLost(unit)) {
        if (IsRulerOfSoundArmy(unit) && AiMoveToSafety(unit)) return true;
        OfficerSays(unit, FormatMessage(msg::kSoundsRetreat, unit));
    } else if (!IsRemnant(unit)) {
        return false;
    }
    RetreatUnitToCity(unit, city);
    return true;
}

}  // namespace tessaral
