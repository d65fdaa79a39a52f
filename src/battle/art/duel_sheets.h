// The pictures of a duel: the riders (IKKI1.JX, IKKI2.JX) and the screen around them (IKKIHAI.JX).
#pragma once

#include <array>
#include <cstdint>

#include "battle/art/duel_poses.h"
#include "ui/art/sheet_layout.h"

namespace tessaral {

inline constexpr std::string_view kRightRiderFile = "IKKI1.JX";
inline constexpr std::string_view kLeftRiderFile = "IKKI2.JX";

inline constexpr SheetPicture kRiderPictures[] = {
    {"rider", 0, 64, 56, PictureForm::kPlanar4, kDuelPoseCount},
    {"arrow", 109312, 24, 16},
    {"dagger", 109504, 8, 8},
};
inline constexpr SheetLayout kRiderSheet{109536, kRiderPictures};

inline constexpr std::string_view kArenaFile = "IKKIHAI.JX";

inline constexpr SheetPicture kArenaPictures[] = {
    {"side", 0x00000, 80, 296, PictureForm::kPlanar4, 4},  // upper left, lower left, upper right, lower right
    {"top_band", 0x0B900, 640, 56},
    {"top_strip", 0x0FF00, 640, 40},
    {"background", 0x13100, 320, 400, PictureForm::kPlanar4, 2},
    {"bottom_strip", 0x32500, 640, 40},
    {"bottom_band", 0x35700, 640, 56},
    {"tournament_ground", 0x39D00, 624, 116, PictureForm::kPlanar4, 2},
};
inline constexpr SheetLayout kArenaSheet{0x4B7C0, kArenaPictures};

// clang-format off
/// Triplets are blue, red, green, each 0 to 15.
inline constexpr std::array<std::uint8_t, 16 * 3> kDuelPalette{
    // clear  moss      brown      ochre      olive     navy      grey       sand
    0, 0, 0,  0, 5, 4,  0, 6, 3,   1, 9, 5,   0, 8, 6,  5, 4, 2,  6, 6, 6,   3, 9, 8,
    // ink    blue      red        tan        green     slate     skin       white
    1, 2, 2,  7, 1, 4,  0, 11, 3,  4, 11, 7,  1, 2, 6,  9, 6, 8,  8, 14, 10, 12, 14, 13,
};
// clang-format on

}  // namespace tessaral
