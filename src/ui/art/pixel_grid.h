// Small pictures written in the source as text, one character a pixel, and converted while compiling.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessaral {

template <std::size_t Height>
using PixelGrid = std::array<std::string_view, Height>;

/// A 16-colour picture as the drawing calls take it: four plane bytes for every eight pixels.
template <std::size_t Width, std::size_t Height>
using PlanarArt = std::array<std::uint8_t, (Width + 7) / 8 * 4 * Height>;

/// A 1-bit picture, bit 7 leftmost.
template <std::size_t Width, std::size_t Height>
using MonoArt = std::array<std::uint8_t, (Width + 7) / 8 * Height>;

/// A pixel is a hexadecimal colour number, or '.' for colour 0. Where several pictures stand side by side in one
/// grid, `left` is the column at which the wanted one starts.
template <std::size_t Width, std::size_t Height>
constexpr PlanarArt<Width, Height> PlanarFromGrid(const PixelGrid<Height>& grid, std::size_t left = 0) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr std::size_t kPlanes = 4;
    PlanarArt<Width, Height> art{};
    for (std::size_t y = 0; y < Height; ++y) {
        for (std::size_t x = 0; x < Width; ++x) {
            const char pixel = grid[y].at(left + x);
            const std::size_t colour = pixel == '.' ? 0 : kDigits.find(pixel);
            const std::size_t group = y * ((Width + 7) / 8) + x / 8;
            for (std::size_t plane = 0; plane < kPlanes; ++plane) {
                if ((colour >> plane & 1) != 0) art[group * kPlanes + plane] |= 0x80 >> x % 8;
            }
        }
    }
    return art;
}

/// A '#' is a set pixel.
template <std::size_t Width, std::size_t Height>
constexpr MonoArt<Width, Height> MonoFromGrid(const PixelGrid<Height>& grid, std::size_t left = 0) {
    MonoArt<Width, Height> art{};
    for (std::size_t y = 0; y < Height; ++y) {
        for (std::size_t x = 0; x < Width; ++x) {
            if (grid[y].at(left + x) == '#') art[y * ((Width + 7) / 8) + x / 8] |= 0x80 >> x % 8;
        }
    }
    return art;
}

}  // namespace tessaral
