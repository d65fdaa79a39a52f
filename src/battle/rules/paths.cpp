/*
 * Prices the entry of cells and searches the field for the cheapest ways. SearchPaths refills one
 * shared grid of costs, which GetPathCostAt and StepTowardTarget read, so a caller must finish
 * with one search before starting another. A search from a destination lets a unit walk to it by
 * following falling costs. The kinds differ in what bars a cell: a real move respects enemies,
 * fire and the budget, while planning turns fire and units into extra cost.
 */
#include "battle/rules/paths.h"

#include <algorithm>
#include <vector>

#include "battle/rules/abilities.h"
#include "battle/rules/rolls.h"
#include "battle/state/field.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"

namespace tessaral {
namespace {

constexpr int kLeastEntryCost = 2;
/// Rattan floats.
constexpr int kRattanWaterSaving = 2;
// What the computer reckons for a cell that it cannot enter today.
constexpr int kPlannedFireCost = 30;
constexpr int kPlannedOccupantCost = 5;
constexpr int kDirectionSwaps = 10;

Grid<int> path_costs;

/// The cells of the officer's enemies and those next to them.
Grid<bool> FindZoneOfControl(OfficerId officer) {
    Grid<bool> zone;
    for (const OfficerId enemy : ListUnitsOnMap(officer, Relation::kEnemies)) {
        const Cell cell = GetUnitPosition(enemy);
        zone[cell] = true;
        for (const Facing way : kAllFacings) {
            if (IsCellPassable(Neighbour(cell, way))) zone[Neighbour(cell, way)] = true;
        }
    }
    return zone;
}

/// Dijkstra's search, in which the cost of a step depends only on the cell entered. A cell's first cost is therefore
/// final.
class Search {
public:
    Search(Cell start, PathSearch kind, OfficerId officer)
        : start_(start), kind_(kind), officer_(officer), controlled_(FindZoneOfControl(officer)) {}

    void Run(int budget) {
        path_costs[start_] = 0;
        if (EndsAt(start_)) return;
        queue_.push_back(start_);
        for (head_ = 0; head_ < queue_.size(); ++head_) {
            const Cell cell = queue_[head_];
            // The queue is in order of cost, so once one cell uses up the budget no later one can
            // be worth expanding.
            if (IsRealMove() && path_costs[cell] >= budget) return;
            if (CanPassThrough(cell) && !Expand(cell)) return;
        }
    }

    bool IsRealMove() const { return kind_ == PathSearch::kMovementRange || kind_ == PathSearch::kWalk; }

private:
    bool EndsAt(Cell cell) const {
        return (kind_ == PathSearch::kWalk || kind_ == PathSearch::kPlanningRoute) && cell == GetUnitPosition(officer_);
    }

    bool CanPassThrough(Cell cell) const {
        // The start is exempt, so a unit beside an enemy can still move off and a destination
        // beside one can still be reached.
        return !IsRealMove() || !controlled_[cell] || cell == start_ || cell == GetUnitPosition(officer_);
    }

    std::optional<int> StepCost(Cell cell) const {
        const OfficerId occupant = GetUnitAtCell(cell);
        if (IsRealMove()) {
            // Unlike the movement range, a walk does not even enter these cells. The destination
            // escapes the test because Run sets its cost directly, and the unit's cell because
            // Expand looks for the end first.
            if (kind_ == PathSearch::kWalk && controlled_[cell]) return std::nullopt;
            if (!IsNoOfficer(occupant) && AreEnemyCamps(officer_, occupant)) return std::nullopt;
            return GetEntryCost(officer_, cell);
        }
        // Expand lets only passable cells through, so an empty cost here means fire. A burning
        // cell with a unit on it costs 30 + 5 = 35.
        const int cost = GetEntryCost(officer_, cell).value_or(kPlannedFireCost);
        return IsNoOfficer(occupant) ? cost : cost + kPlannedOccupantCost;
    }

    /// False when the search has reached its end.
    bool Expand(Cell cell) {
        for (const Facing way : kAllFacings) {
            const Cell next = Neighbour(cell, way);
            if (!IsCellPassable(next)) continue;
            if (EndsAt(next)) return false;
            if (path_costs[next] != kPathUnvisited) continue;
            const std::optional<int> step = StepCost(next);
            path_costs[next] = step ? path_costs[cell] + *step : kPathBlocked;
            if (step) Enqueue(next);
        }
        return true;
    }

    /// Equal costs keep their order of arrival.
    void Enqueue(Cell cell) {
        const auto waiting = queue_.begin() + static_cast<std::ptrdiff_t>(head_);
        // Reads the cost grid, so a cell's cost must be written before it is queued. With 4, 6 and
        // 8 waiting, a new 6 goes in just before the 8.
        const auto is_cheaper = [](Cell a, Cell b) { return path_costs[a] < path_costs[b]; };
        queue_.insert(std::upper_bound(waiting, queue_.end(), cell, is_cheaper), cell);
    }

    Cell start_;
    PathSearch kind_;
    OfficerId officer_;
    Grid<bool> controlled_;
    std::vector<Cell> queue_;
    std::size_t head_ = 0;
};

void MarkReachableCells(OfficerId officer, int budget) {
    for (const Cell cell : kAllCells) {
        // The search can record costs above the budget: with 10 points, a step of 4 from a cell at
        // 8 gives 12, which is not marked.
        SetCellInMoveRange(cell, cell != GetUnitPosition(officer) && path_costs[cell] <= budget);
    }
}

}  // namespace

int FormationEntryCost(Formation formation, OfficerId officer, Terrain ground) {
    int cost = GetBaseEntryCost(GetFormationTerrain(formation), ground).value();
    // A cost of 3 would fall to 1 here and is raised to the least cost of 2 below.
    if (ground == Terrain::kWater && HasRattanArmour(officer)) cost -= kRattanWaterSaving;
    return std::max(cost, kLeastEntryCost);
}

std::optional<int> GetEntryCost(OfficerId officer, Cell cell) {
    if (!IsCellPassable(cell) || IsCellBurning(cell)) return std::nullopt;
    if (IsUnitWithoutFormation(officer)) return kLeastEntryCost;
    return FormationEntryCost(GetOfficerFormation(officer), officer, GetTerrainAt(cell));
}

void SearchPaths(Cell start, PathSearch kind, OfficerId officer, int budget) {
    path_costs.Fill(kPathUnvisited);
    Search search(start, kind, officer);
    if (IsOnMap(start)) search.Run(budget);
    if (search.IsRealMove()) MarkReachableCells(officer, budget);
}

int GetPathCostAt(Cell cell) { return IsOnMap(cell) ? path_costs[cell] : kPathBlocked; }

std::array<Facing, 4> ShuffleDirections() {
    // A reference into the battle's state: the swaps are kept, and the next call goes on from the
    // order this one left.
    auto& order = Battle().direction_order;
    const int ways = static_cast<int>(order.size());
    const auto waiting = ListUnitsOnMap(GetCurrentSide(), Relation::kEveryone, IsUnitNotActed).size();
    for (int i = 0; i < kDirectionSwaps; ++i) {
        const int key = GetBattleDay() * 4 + ToNumber(GetWind()) + static_cast<int>(waiting) + i;
        std::swap(order[RollBattleChance(ways, key, key)], order[RollBattleChance(ways, 2 * key + i, 2 * key + i)]);
    }
    return order;
}

std::optional<Facing> StepTowardTarget(Cell from) {
    if (GetPathCostAt(from) == 0) return std::nullopt;
    std::optional<Facing> best;
    // Starting from the unvisited mark leaves out unvisited and blocked cells; the strict
    // comparison gives a tie to the way that comes first in the shuffle.
    int lowest = kPathUnvisited;
    for (const Facing way : ShuffleDirections()) {
        const Cell next = Neighbour(from, way);
        if (IsCellPassable(next) && GetPathCostAt(next) < lowest) {
            lowest = GetPathCostAt(next);
            best = way;
        }
    }
    return best;
}

}  // namespace tessaral
