/*
 * Supplies cell orders, distances and directions for searches over the map. The two random orders
 * shift the fixed row by row list by a drawn starting cell, so each cell still appears exactly
 * once.
 */
#include "battle/state/grid.h"

#include <cstdlib>

#include "framework/base/random.h"

namespace tessaral {
namespace {

std::array<Cell, kMapCells> CellsFrom(Cell first) {
    std::array<Cell, kMapCells> cells = kAllCells;
    // Wraps each axis by itself: from a start of (20, 23), cell (10, 2) becomes (5, 1).
    for (Cell& cell : cells) cell = {(cell.x + first.x) % kMapColumns, (cell.y + first.y) % kMapRows};
    return cells;
}

}  // namespace

std::array<Cell, kMapCells> CellsFromRandomColumnAndRow() {
    const int x = RandomBelow(kMapColumns);
    const int y = RandomBelow(kMapRows);
    return CellsFrom({x, y});
}

std::array<Cell, kMapCells> CellsFromRandomRowAndColumn() {
    // The order of the two draws decides which random number serves which axis, so swapping them
    // changes the result for the same random sequence.
    const int y = RandomBelow(kMapRows);
    const int x = RandomBelow(kMapColumns);
    return CellsFrom({x, y});
}

std::vector<Cell> ListCellsInDistanceBand(Cell centre, int nearest, int farthest) {
    std::vector<Cell> cells;
    for (const Cell cell : kAllCells) {
        const int distance = CellDistance(cell, centre);
        if (distance >= nearest && distance <= farthest) cells.push_back(cell);
    }
    return cells;
}

int CellDistance(Cell a, Cell b) {
    // A caller looking for near cells must rule out kNoCell itself, because it counts as distance
    // 0 from everything.
    if (a == kNoCell || b == kNoCell) return 0;
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

int SquaredDistance(Cell a, Cell b) {
    if (a == kNoCell || b == kNoCell) return 0;
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

Facing DirectionBetweenPoints(Cell from, Cell to) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // Two equal points have no direction and come out as east.
    if (std::abs(dx) < std::abs(dy)) return dy < 0 ? Facing::kNorth : Facing::kSouth;
    return dx < 0 ? Facing::kWest : Facing::kEast;
}

}  // namespace tessaral
