// The layout of the editor's pickers.
#pragma once

#include <optional>

#include "framework/base/geometry.h"

namespace tessaral {

/// Cells of one size, numbered row by row.
struct CellGrid {
    Point origin;
    Point cell;
    int columns;
    int rows;

    constexpr int Count() const { return columns * rows; }
    constexpr Rect Area() const { return {origin.x, origin.y, cell.x * columns, cell.y * rows}; }
    constexpr Rect Cell(int index) const {
        return {origin.x + index % columns * cell.x, origin.y + index / columns * cell.y, cell.x, cell.y};
    }
    constexpr std::optional<int> CellAt(Point point) const {
        if (!RectContainsPoint(point, Area())) return std::nullopt;
        return (point.y - origin.y) / cell.y * columns + (point.x - origin.x) / cell.x;
    }
};

}  // namespace tessaral
