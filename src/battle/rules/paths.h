// What it costs a unit to cross the field, and the search for the cheapest ways. The latest search's costs are kept.
#pragma once

#include <array>
#include <optional>

#include "battle/state/battle_state.h"

namespace tessaral {

/// The move points for entering such ground, which must be passable, if the unit took that formation.
int FormationEntryCost(Formation formation, OfficerId officer, Terrain ground);
/// The move points for entering the cell; nothing for an obstacle or a fire.
std::optional<int> GetEntryCost(OfficerId officer, Cell cell);

enum class PathSearch {
    /// From the unit's cell as far as the budget reaches, marking the movement range. Enemies bar the way, and a
    /// cell next to one can be entered but not passed.
    kMovementRange,
    /// The same from a destination back to the unit, avoiding every other cell next to an enemy.
    kWalk,
    /// The whole field, as the computer plans: fire and units make a cell dear but do not bar it. No budget.
    kPlanning,
    /// The same from a destination, ending at the unit.
    kPlanningRoute,
};

/// Fills the path costs outward from `start`.
void SearchPaths(Cell start, PathSearch search, OfficerId officer, int budget = 0);

/// The costs of cells that the search did not reach, dearer than any path.
constexpr int kPathUnvisited = 65534;
constexpr int kPathBlocked = 65535;

int GetPathCostAt(Cell cell);

/// The four ways in an order that is fixed by the state of the battle, for breaking ties.
std::array<Facing, 4> ShuffleDirections();

/// The way to the cheapest reached neighbour; nothing at the search's start or where no neighbour was reached.
std::optional<Facing> StepTowardTarget(Cell from);

}  // namespace tessaral
