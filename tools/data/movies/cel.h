// True-colour pictures with soft edges, which a movie's frames are stacked from.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/geometry.h"
#include "tools/data/picture/image.h"
#include "tools/data/picture/palette.h"

namespace tessaral::tools {

inline constexpr int kOpaque = 255;

/// Drawings are rendered this many times too large, so that edges are smooth and slow layers glide.
inline constexpr int kOversampling = 2;

class Cel {
public:
    /// The colours are already multiplied by the opacity.
    struct Pixel {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        std::uint8_t opacity = 0;
    };

    static Cel Black(Point size);

    /// An oversampled image brought down to size, after moving it by `shift` of its own pixels.
    static Cel Reduced(const Image& image, const Palette& palette, Point shift);

    Point Size() const { return size_; }
    const Pixel* Row(int y) const { return &pixels_[static_cast<std::size_t>(y) * size_.x]; }

    void Overlay(const Cel& top, Point position, int opacity = kOpaque);

private:
    Cel(Point size, Pixel pixel) : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y, pixel) {}

    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }

    Point size_;
    std::vector<Pixel> pixels_;
};

}  // namespace tessaral::tools
