// The colours of the ending picture, PRE_END.JX. The data compiler paints it, and the movies, with them by name.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/art/palette_rows.h"

namespace tessaral {

/// One colour, or a wash: an even run of shades from one colour to another.
struct EndingInk {
    std::string_view name;
    std::uint32_t from = 0;  ///< 0xRRGGBB
    std::uint32_t to = 0;
    int shades = 1;
};

/// The inks follow the interface's colours, in which the box over the picture is drawn. The screen can show
/// 214 shades of them in all.
inline constexpr int kFirstEndingInk = 16;

inline constexpr EndingInk kEndingInks[] = {
    {"ink", 0x221C20},
    {"blue", 0x24507E},
    {"red", 0xC23A22},
    {"tan", 0xB98450},
    {"green", 0x35704A},
    {"slate", 0x7C94A2},
    {"skin", 0xF0C29C},
    {"white", 0xF6ECD8},
    {"gold", 0xE8B440},
    {"wine", 0x6E2228},
    {"pink", 0xF2B0B0},
    {"haze", 0xB4BCC0},
    {"dawn_wash", 0x5C86AC, 0xFBE2B0, 32},
    {"glory_wash", 0xE0783C, 0xFCE8B4, 24},
    {"war_wash", 0x4A1620, 0xF0923C, 32},
    {"night_wash", 0x101838, 0x6C5480, 24},
    {"far_wash", 0x7890AC, 0xF0DCBC, 16},
    {"near_wash", 0x24605C, 0xD8D8B0, 24},
    {"river_wash", 0xC4D8D0, 0x3C7494, 16},
    {"meadow_wash", 0xBCC884, 0x4C8450, 16},
    {"earth_wash", 0xD09858, 0x68402C, 16},
};

/// 256 triplets of blue, red and green.
inline constexpr auto kEndingPalette = [] {
    constexpr int kWidening = 16;
    constexpr int kComponentShifts[] = {0, 16, 8};
    std::array<std::uint8_t, std::size_t{256} * 3> palette{};
    std::size_t next = 0;
    for (const int component : SeasonColours(0)) palette[next++] = static_cast<std::uint8_t>(component * kWidening);
    for (const EndingInk& ink : kEndingInks) {
        for (int shade = 0; shade < ink.shades; ++shade) {
            for (const int shift : kComponentShifts) {
                const int from = static_cast<std::uint8_t>(ink.from >> shift);
                const int to = static_cast<std::uint8_t>(ink.to >> shift);
                palette[next++] = static_cast<std::uint8_t>(from + (to - from) * shade / std::max(ink.shades - 1, 1));
            }
        }
    }
    return palette;
}();

}  // namespace tessaral
