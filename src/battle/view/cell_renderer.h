// Composes the 32 x 32 picture of one cell, quarter by quarter: ground, depot, unit, weather and marks.
#pragma once

#include <array>
#include <cstdint>

#include "battle/art/tile_sheet.h"
#include "battle/state/battle_types.h"
#include "framework/images/plane_block.h"

namespace tessaral {

/// What lies on a cell's ground, from the bottom up.
struct CellLook {
    /// Only the ground is dimmed, so that a unit outside the range still stands out.
    bool out_of_reach = false;
    bool depot = false;
    OfficerId unit = kNoOfficer;
    bool flashed = false;
    int banner_phase = 0;
    bool burning = false;
    Weather weather = Weather::kClear;
    bool marked = false;
    /// Dims everything.
    bool out_of_skill_range = false;
};

/// A planar image.
using CellImage = std::array<std::uint8_t, kQuartersPerCell * kPlaneBlockBytes>;

/// The cell must be on the map.
CellImage ComposeCell(const BattlefieldTiles& tiles, Cell cell, const CellLook& look);
/// The unit alone on black, without its banner.
CellImage ComposeUnit(OfficerId officer);

}  // namespace tessaral
