// The geometry of a battlefield: cells, steps between them, facings and distances. Knows nothing of units.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tessaral {

constexpr int kMapColumns = 25;
constexpr int kMapRows = 24;
constexpr int kMapCells = kMapColumns * kMapRows;

/// A square of the battlefield; x grows to the east, y to the south.
struct Cell {
    int x = -1;
    int y = -1;

    friend constexpr bool operator==(Cell, Cell) = default;
};

/// Where a unit is that does not stand on the field, and what a search gives that finds nothing.
constexpr Cell kNoCell;

constexpr bool IsOnMap(Cell cell) { return cell.x >= 0 && cell.x < kMapColumns && cell.y >= 0 && cell.y < kMapRows; }

/// Every cell, row by row.
inline constexpr std::array<Cell, kMapCells> kAllCells = [] {
    std::array<Cell, kMapCells> cells;
    for (int i = 0; i < kMapCells; ++i) cells[i] = {i % kMapColumns, i / kMapColumns};
    return cells;
}();

/// Every cell, row by row, from a random column and row and wrapping round, so that ties in a search fall anywhere.
/// The column is drawn first.
std::array<Cell, kMapCells> CellsFromRandomColumnAndRow();
/// The same with the row drawn first.
std::array<Cell, kMapCells> CellsFromRandomRowAndColumn();

/// One value for each cell, stored row by row. The cell must be on the map.
template <typename T>
struct Grid {
    std::array<T, kMapCells> cells{};

    T& operator[](Cell cell) { return cells[cell.y * kMapColumns + cell.x]; }
    const T& operator[](Cell cell) const { return cells[cell.y * kMapColumns + cell.x]; }
    void Fill(const T& value) { cells.fill(value); }

    friend bool operator==(const Grid&, const Grid&) = default;
};

/// The way a unit looks, and the four ways it can walk.
enum class Facing : std::uint8_t { kNorth, kEast, kSouth, kWest };
inline constexpr std::array kAllFacings{Facing::kNorth, Facing::kEast, Facing::kSouth, Facing::kWest};

constexpr Facing TurnedClockwise(Facing facing, int quarter_turns) {
    return static_cast<Facing>((static_cast<int>(facing) + quarter_turns) & 3);
}
constexpr Facing Opposite(Facing facing) { return TurnedClockwise(facing, 2); }
constexpr bool ArePerpendicular(Facing a, Facing b) { return (static_cast<int>(a) + static_cast<int>(b)) % 2 != 0; }

struct CellOffset {
    int dx = 0;
    int dy = 0;
};

constexpr Cell operator+(Cell cell, CellOffset offset) { return {cell.x + offset.dx, cell.y + offset.dy}; }

constexpr CellOffset kStepNorth{0, -1};
constexpr CellOffset kStepEast{1, 0};
constexpr CellOffset kStepSouth{0, 1};
constexpr CellOffset kStepWest{-1, 0};
constexpr CellOffset kStepNorthEast{1, -1};
constexpr CellOffset kStepSouthEast{1, 1};
constexpr CellOffset kStepSouthWest{-1, 1};
constexpr CellOffset kStepNorthWest{-1, -1};

/// A cell's surroundings, nearest first: itself, its four neighbours, the four diagonals, two steps each way.
inline constexpr std::array<CellOffset, 13> kNeighbourOffsets{{{0, 0},
                                                               kStepNorth,
                                                               kStepEast,
                                                               kStepSouth,
                                                               kStepWest,
                                                               kStepNorthEast,
                                                               kStepSouthEast,
                                                               kStepSouthWest,
                                                               kStepNorthWest,
                                                               {0, -2},
                                                               {2, 0},
                                                               {0, 2},
                                                               {-2, 0}}};
/// How many of `kNeighbourOffsets` make the block of three by three cells.
constexpr int kBlockOfNine = 9;

/// The next cell that way, which may lie off the map.
constexpr Cell Neighbour(Cell cell, Facing way) { return cell + kNeighbourOffsets[1 + static_cast<int>(way)]; }

/// The cells of the map whose distance from the centre lies in the range, row by row.
std::vector<Cell> ListCellsInDistanceBand(Cell centre, int nearest, int farthest);

/// |dx| + |dy|; 0 when either is `kNoCell`.
int CellDistance(Cell a, Cell b);
/// dx² + dy²; 0 when either is `kNoCell`.
int SquaredDistance(Cell a, Cell b);
/// The facing that looks most nearly at `to`; a tie gives east or west.
Facing DirectionBetweenPoints(Cell from, Cell to);

}  // namespace tessaral
