// Pictures as the host takes them: the game's palette-indexed surface, and small true-colour icons and cursors.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace tessaral::platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(Color, Color) = default;
};

inline constexpr int kPaletteSize = 256;
using Palette = std::array<Color, kPaletteSize>;

/// One byte a pixel, top row first, `size.width` bytes a row. Rows beyond `size.height` are ignored.
struct SurfaceView {
    std::span<const std::uint8_t> pixels;
    Size size;
};

/// 0xAARRGGBB, either opaque or wholly transparent.
using Argb = std::uint32_t;
inline constexpr Argb kTransparent = 0;

constexpr Argb Opaque(std::uint32_t rgb) { return 0xFF000000U | rgb; }
constexpr Argb Opaque(Color color) { return Opaque(color.red * 0x10000U + color.green * 0x100U + color.blue); }

struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Size bitmap_size, Argb fill = kTransparent);

    Argb& At(int x, int y) { return pixels[y * size.width + x]; }
    Argb At(int x, int y) const { return pixels[y * size.width + x]; }

    Size size;
    std::vector<Argb> pixels;
};

/// The colour (0xRRGGBB) that a character of a text grid stands for.
struct GridInk {
    char symbol;
    std::uint32_t rgb;
};

/// A picture written as text, one character a pixel. Characters without an ink are transparent.
Bitmap BitmapFromGrid(std::span<const std::string_view> rows, std::span<const GridInk> inks);

struct Cursor {
    Bitmap picture;
    Point hot_spot;
};

}  // namespace tessaral::platform
