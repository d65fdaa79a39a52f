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

/// In percent.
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
    if (now.friendly_arriving != 0 && share_with_help >= 40) return false;
    return now.camp_share < (IsUnitInAttackerCamp(unit) ? 20 : 10) || now.own_versus_enemy < 5;
}

bool IsRemnant(OfficerId unit) {
    const AiSituation& now = GetAiSituation();
    return now.own_strength < now.enemy_strength &&
           (now.own_share_of_camp < kRemnantShare ||
            (IsUnitInAttackerCamp(unit) && now.own_versus_enemy < kRemnantShare));
}

bool IsRulerOfSoundArmy(OfficerId unit) {
    return IsOfficerRuler(unit) && GetAiSituation().own_share_of_camp < 10 && GetAiSituation().camp_share > 40;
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
