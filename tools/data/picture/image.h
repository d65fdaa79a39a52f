// A picture while it is being made: one colour number for each pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tessaral::tools {

using ColourNumber = std::uint8_t;

/// The colour that lets the background through.
inline constexpr ColourNumber kClear = 0;

class Image {
public:
    Image() = default;
    Image(int width, int height, ColourNumber colour = kClear)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), colour) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    /// Clear outside the image.
    ColourNumber At(int x, int y) const { return Contains(x, y) ? pixels_[Index(x, y)] : kClear; }

    /// The pixel of the image repeated without end to the right and downward.
    ColourNumber TiledAt(int x, int y) const { return pixels_[Index(x % width_, y % height_)]; }

    /// Does nothing outside the image.
    void Set(int x, int y, ColourNumber colour) {
        if (Contains(x, y)) pixels_[Index(x, y)] = colour;
    }

    /// Row after row.
    std::span<const ColourNumber> Pixels() const { return pixels_; }

    bool operator==(const Image&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_ = 0;
    int height_ = 0;
    std::vector<ColourNumber> pixels_;
};

/// The image whose pixel (x, y) is `colour_at(x, y)`.
template <typename ColourAt>
Image MakeImage(int width, int height, ColourAt colour_at) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.Set(x, y, static_cast<ColourNumber>(colour_at(x, y)));
    }
    return image;
}

}  // namespace tessaral::tools
