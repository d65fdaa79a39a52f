/*
 * Picks and sets the way a unit looks, from the lie of its enemies or from the player's order.
 * SetFacingAfterAction sends a player's unit to the direction picker and others to
 * ChooseBestFacing, which scores the facings with FacingThreatScore and turns the unit through
 * TurnUnit. TurnUnitToward shares that last step, which does nothing when the facing is unchanged.
 */
#include "battle/rules/facing.h"

#include <algorithm>
#include <cstdlib>

#include "battle/presenter/presenter.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

/// From here on an enemy hardly counts.
constexpr int kFarAway = 20;

/// Within the quarter of the field that the facing looks at, both of its diagonals included.
bool IsInFront(Cell from, Facing facing, Cell other) {
    const Cell ahead = Neighbour(from, facing);
    const int dx = other.x - from.x;
    const int dy = other.y - from.y;
    // The dot product with the step ahead is the distance forward. It equals the larger offset
    // unless the cell lies more to the side than ahead, or behind. With a step of (1, 0), an
    // offset of (2, -2) gives 2 against 2 and is in front, while (2, 3) gives 2 against 3 and is
    // not.
    const int forward = dx * (ahead.x - from.x) + dy * (ahead.y - from.y);
    return forward == std::max(std::abs(dx), std::abs(dy));
}

int Threat(OfficerId unit, OfficerId enemy) {
    const int distance = UnitDistance(unit, enemy);
    const int soldiers = GetUnitFightingSoldiers(enemy);
    if (distance >= kFarAway) return 1;
    // 1000 soldiers count 100 when adjacent, 50 * 2 / 4 = 25 at distance 2 and 100 / 20 = 5 at
    // distance 18.
    return distance == 1 ? soldiers / 10 : std::max(soldiers / 20 * 2 / (distance + 2), 1);
}

int FacingThreatScore(OfficerId unit, Facing facing) {
    const Cell cell = GetUnitPosition(unit);
    const Cell ahead = Neighbour(cell, facing);
    if (!IsCellPassable(ahead)) return 0;
    const OfficerList enemies = ListUnitsOnMap(
        unit, Relation::kEnemies, [&](OfficerId enemy) { return IsInFront(cell, facing, GetUnitPosition(enemy)); });
    if (enemies.empty()) return 0;
    // A friend right ahead covers this side, so it scores barely above one without enemies.
    if (IsCellOccupied(ahead) && AreSameCamp(unit, GetUnitAtCell(ahead))) return 1;
    int score = 0;
    for (const OfficerId enemy : enemies) score += Threat(unit, enemy);
    return score;
}

void TurnUnit(OfficerId unit, Facing facing, Redraw redraw) {
    if (facing == GetUnitFacing(unit)) return;
    SetUnitFacing(unit, facing);
    if (redraw == Redraw::kNo) return;
    RedrawUnitCell(unit);
    BattleScreen().WaitStepsOrInput(2);
}

}  // namespace

Facing DirectionBetweenUnits(OfficerId from, OfficerId to) {
    return DirectionBetweenPoints(GetUnitPosition(from), GetUnitPosition(to));
}

void TurnUnitToward(OfficerId unit, OfficerId other, Redraw redraw) {
    if (IsQuickBattle() || !IsUnitOnMap(unit) || !IsUnitOnMap(other)) return;
    TurnUnit(unit, DirectionBetweenUnits(unit, other), redraw);
}

void ChooseBestFacing(OfficerId unit) {
    Facing best = GetUnitFacing(unit);
    int best_score = FacingThreatScore(unit, best);
    const int first = RandomBelow(static_cast<int>(kAllFacings.size()));
    for (const Facing way : kAllFacings) {
        const Facing facing = TurnedClockwise(way, first);
        const int score = FacingThreatScore(unit, facing);
        // A tie keeps the present facing, whose score is the starting mark; the random first way
        // decides between equal better ones.
        if (score > best_score) {
            best = facing;
            best_score = score;
        }
    }
    TurnUnit(unit, best, Redraw::kYes);
}

void AskForFacing(OfficerId unit) {
    if (const std::optional<Facing> facing = BattleOrders().PickDirection(unit)) {
        SetUnitFacing(unit, *facing);
        RedrawUnitCell(unit);
    }
}

void SetFacingAfterAction(OfficerId unit) {
    if (IsPlayerUnit(unit)) {
        AskForFacing(unit);
    } else {
        ChooseBestFacing(unit);
    }
}

}  // namespace tessaral
