// The 16 colours of a battlefield. Triplets are blue, red, green, each 0 to 15.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "ui/art/palette_rows.h"

namespace tessaral {

// clang-format off
/// Colours 0 to 7 from spring to winter, then the hotter summer and the milder winter of the south.
inline constexpr std::array<PaletteRow, 6> kBattleColourRows = {{
    // clear  lake      earth     grass     leaf      navy      pasture     dust
    {0, 0, 0,  6, 4, 7,  1, 6, 5,  2, 7, 8,  1, 4, 6,  6, 0, 2,  4, 9, 10,   5, 9, 8},
    {0, 0, 0,  8, 2, 6,  2, 6, 4,  2, 6, 8,  0, 4, 6,  6, 0, 2,  2, 9, 9,    3, 11, 10},
    {0, 0, 0,  5, 5, 6,  0, 5, 3,  2, 9, 6,  0, 4, 3,  6, 0, 2,  4, 11, 8,   4, 9, 6},
    {0, 0, 0,  6, 6, 6,  4, 6, 5,  6, 7, 7,  3, 5, 4,  6, 0, 2,  9, 10, 10,  10, 11, 11},
    {0, 0, 0,  8, 2, 6,  1, 5, 4,  2, 5, 8,  2, 3, 6,  6, 0, 2,  1, 7, 10,   6, 11, 10},
    {0, 0, 0,  6, 5, 6,  4, 6, 5,  5, 8, 7,  3, 4, 5,  6, 0, 2,  7, 8, 9,    9, 10, 10},
}};
// clang-format on

/// All 16 triplets of a season, 0 for spring to 3 for winter, in a northern city or a southern one.
constexpr std::array<std::uint8_t, 16 * 3> BattleColours(int season, bool northern) {
    constexpr std::array kSouthernRows{0, 4, 2, 5};
    const PaletteRow& seasonal = kBattleColourRows[northern ? season : kSouthernRows[season]];
    std::array<std::uint8_t, 16 * 3> colours{};
    const auto fixed = std::copy(seasonal.begin(), seasonal.end(), colours.begin());
    std::copy(kFixedColourRow.begin(), kFixedColourRow.end(), fixed);
    return colours;
}

}  // namespace tessaral
