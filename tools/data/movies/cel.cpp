/*
 * Shrinks oversampled drawings into soft-edged cels and stacks cels on one another. Reduced
 * averages blocks of palette pixels into colours that already carry their opacity, and Overlay
 * depends on that form when it blends them.
 */
#include "tools/data/movies/cel.h"

#include <algorithm>

namespace tessaral::tools {
namespace {

// Clear pixels add nothing but still count in the mean: two pixels of red 200 among four give red
// 100 and opacity 127. Reduced also asks for blocks that lie partly outside the image.
Cel::Pixel Average(const Image& image, const Palette& palette, int left, int top) {
    int red = 0;
    int green = 0;
    int blue = 0;
    int opacity = 0;
    for (int y = top; y < top + kOversampling; ++y) {
        for (int x = left; x < left + kOversampling; ++x) {
            if (image.At(x, y) == kClear) continue;
            const Rgb look = palette.Look(image.At(x, y));
            red += look.red;
            green += look.green;
            blue += look.blue;
            opacity += kOpaque;
        }
    }
    const auto mean = [](int sum) { return static_cast<std::uint8_t>(sum / (kOversampling * kOversampling)); };
    return {mean(red), mean(green), mean(blue), mean(opacity)};
}

// The upper colour is scaled by the layer's opacity alone, as its own is already in it. Red 100 at
// opacity 127, laid fully over 255, gives (255 * 128 + 100 * 255) / 255 = 228.
Cel::Pixel Blend(Cel::Pixel below, Cel::Pixel above, int opacity) {
    const int through = kOpaque - above.opacity * opacity / kOpaque;
    const auto mix = [&](int lower, int upper) {
        return static_cast<std::uint8_t>((lower * through + upper * opacity) / kOpaque);
    };
    return {mix(below.red, above.red), mix(below.green, above.green), mix(below.blue, above.blue),
            mix(below.opacity, above.opacity)};
}

}  // namespace

Cel Cel::Black(Point size) { return {size, {.opacity = kOpaque}}; }

Cel Cel::Reduced(const Image& image, const Palette& palette, Point shift) {
    // The extra column and row take the edge that a shift pushes past the last whole pixel.
    Cel cel({image.Width() / kOversampling + 1, image.Height() / kOversampling + 1}, {});
    for (int y = 0; y < cel.size_.y; ++y) {
        for (int x = 0; x < cel.size_.x; ++x) {
            cel.At(x, y) = Average(image, palette, x * kOversampling - shift.x, y * kOversampling - shift.y);
        }
    }
    return cel;
}

void Cel::Overlay(const Cel& top, Point position, int opacity) {
    const int right = std::min(size_.x, position.x + top.size_.x);
    const int bottom = std::min(size_.y, position.y + top.size_.y);
    for (int y = std::max(0, position.y); y < bottom; ++y) {
        const Pixel* row = top.Row(y - position.y);
        for (int x = std::max(0, position.x); x < right; ++x) {
            const Pixel above = row[x - position.x];
            if (above.opacity == 0) continue;
            // Blend would give the same result; this spares the arithmetic.
            const bool covers = above.opacity == kOpaque && opacity == kOpaque;
            At(x, y) = covers ? above : Blend(At(x, y), above, opacity);
        }
    }
}

}  // namespace tessaral::tools
