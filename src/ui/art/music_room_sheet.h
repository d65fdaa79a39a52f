// SOUNDGRP.JX, the pictures of the music room, and the room's own palette.
#pragma once

#include <array>

#include "ui/art/palette_rows.h"
#include "ui/art/sheet_layout.h"

namespace tessaral {

inline constexpr SheetPicture kMusicRoomPictures[] = {
    {"leave", 0, 32, 32},
    {"stop", 512, 32, 32},
    {"play", 1024, 32, 32},
    {"next", 1536, 16, 32},
    {"previous", 1792, 16, 32},
    {"leave_pressed", 2048, 32, 32},
    {"stop_pressed", 2560, 32, 32},
    {"play_pressed", 3072, 32, 32},
    {"next_pressed", 3584, 16, 32},
    {"previous_pressed", 3840, 16, 32},
    {"digit", 4096, 16, 18, PictureForm::kPlanar4, 10},
    {"panel", 5536, 640, 400},
    {"background", 133536, 800, 592, PictureForm::kBytes},
};

inline constexpr SheetLayout kMusicRoomSheet{607136, kMusicRoomPictures};

/// A colour of the background. One of several steps fades from `top` to `bottom` (0xRRGGBB) over `depth` pixels
/// below the upper edge of whatever is painted with it.
struct MusicRoomWash {
    std::string_view name;
    int top = 0;
    int bottom = 0;
    int steps = 1;
    int depth = 1;
};

/// They follow the interface's 16 colours, in this order.
inline constexpr MusicRoomWash kMusicRoomWashes[] = {
    {"sky", 0x101C48, 0x88A8C0, 48, 380},
    {"far_hills", 0x486890, 0x98B4C8, 20, 110},
    {"near_hills", 0x20405C, 0x7094B0, 20, 90},
    {"lake", 0x7CA0BC, 0x142C54, 36, 200},
    {"rock", 0x48646C, 0x142030, 16, 70},
    {"mist", 0xC0CCD8, 0x6884A8, 8, 18},
    {"moon", 0xFCF4D0},
    {"moon_shade", 0xE8DCB0},
    {"ripple", 0xA8C4D4},
    {"night", 0x0C1424},
    {"needles", 0x1C4844},
    {"needles_lit", 0x407868},
    {"bark", 0x483838},
    {"tiles", 0x304460},
    {"tiles_lit", 0x7C94B0},
    {"pillar", 0x983028},
    {"lamplight", 0xF8C868},
    {"stone", 0x8894A0},
    {"petal", 0xF0B8C4},
};

/// 256 triplets of blue, red and green.
constexpr std::array<std::uint8_t, 256 * 3> MakeMusicRoomPalette() {
    constexpr int kWidening = 16;
    constexpr int kShifts[] = {0, 16, 8};
    std::array<std::uint8_t, 256 * 3> palette{};
    auto next = palette.begin();
    for (const int component : SeasonColours(0)) *next++ = static_cast<std::uint8_t>(component * kWidening);
    for (const MusicRoomWash& wash : kMusicRoomWashes) {
        for (int step = 0; step < wash.steps; ++step) {
            for (const int shift : kShifts) {
                const int top = wash.top >> shift & 0xFF;
                const int bottom = wash.bottom >> shift & 0xFF;
                *next++ = static_cast<std::uint8_t>(top + (bottom - top) * step / wash.steps);
            }
        }
    }
    return palette;
}

inline constexpr auto kMusicRoomPalette = MakeMusicRoomPalette();

}  // namespace tessaral
