// The 16 colours of the interface and the battlefield, as the game and the data compiler both know them: eight that
// follow the season and eight that never change. Triplets are blue, red, green, each 0 to 15.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessaral {

using PaletteRow = std::array<std::uint8_t, 8 * 3>;

// clang-format off
/// Colours 0 to 7, from spring to winter.
inline constexpr std::array<PaletteRow, 4> kSeasonColourRows = {{
    // clear  moss      brown     ochre      olive     navy      grey      sand
    {0, 0, 0,  0, 3, 4,  2, 8, 5,  4, 11, 8,  1, 6, 6,  6, 0, 2,  6, 6, 6,  4, 9, 8},
    {0, 0, 0,  0, 4, 4,  1, 8, 5,  3, 11, 8,  0, 4, 6,  6, 0, 2,  6, 7, 6,  2, 8, 8},
    {0, 0, 0,  0, 5, 4,  0, 8, 5,  2, 12, 8,  0, 8, 6,  6, 0, 2,  6, 6, 6,  3, 9, 8},
    {0, 0, 0,  0, 4, 4,  3, 7, 5,  6, 10, 8,  2, 5, 6,  6, 0, 2,  6, 6, 6,  4, 8, 8},
}};

/// Colours 8 to 15.
inline constexpr PaletteRow kFixedColourRow =
    // ink    blue      red        tan        green     slate     skin        white
    {1, 2, 2,  7, 1, 4,  0, 11, 3,  4, 11, 7,  1, 2, 6,  9, 6, 8,  8, 14, 10,  12, 14, 13};
// clang-format on

/// All 16 triplets of a season, 0 for spring to 3 for winter.
constexpr std::array<std::uint8_t, 16 * 3> SeasonColours(int season) {
    std::array<std::uint8_t, 16 * 3> colours{};
    for (std::size_t i = 0; i < kFixedColourRow.size(); ++i) {
        colours[i] = kSeasonColourRows[static_cast<std::size_t>(season)][i];
        colours[kFixedColourRow.size() + i] = kFixedColourRow[i];
    }
    return colours;
}

}  // namespace tessaral
