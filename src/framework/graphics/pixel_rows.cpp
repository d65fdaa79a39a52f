#include "framework/graphics/pixel_rows.h"

#include <algorithm>

#include "framework/graphics/color_mode.h"
#include "framework/graphics/surface.h"

namespace tessaral {
namespace {

constexpr std::uint8_t kAllBits = 0xFF;

template <typename Combine>
void ForEachPixel(ByteSpan source, MutableByteSpan destination, Combine combine) {
    const std::uint8_t* from = source.data();
    std::uint8_t* to = destination.data();
    const std::size_t count = destination.size();
    for (std::size_t i = 0; i < count; ++i) to[i] = static_cast<std::uint8_t>(combine(from[i], to[i]));
}

}  // namespace

MutableByteSpan RowOfArea(const Rect& area, int y) { return SurfaceRow(y).subspan(area.x, area.w); }

void CombineRow(DrawOperation operation, PixelSource kind, ByteSpan source, MutableByteSpan destination) {
    using Pixel = std::uint8_t;
    const bool raw = GetColorMode() == ColorMode::k256Colors;
    const Pixel color_bits = raw || kind == PixelSource::kShape ? kAllBits : kColorBits;
    switch (operation) {
        case DrawOperation::kCopy:
        case DrawOperation::kInverse: std::copy_n(source.begin(), destination.size(), destination.begin()); break;
        case DrawOperation::kXor:
            if (kind == PixelSource::kShape && !raw) {
                ForEachPixel(source, destination, [](Pixel from, Pixel to) { return PixelOf16Color(from ^ to); });
            } else {
                ForEachPixel(source, destination, [=](Pixel from, Pixel to) { return (from & color_bits) ^ to; });
            }
            break;
        case DrawOperation::kAnd:
            ForEachPixel(source, destination, [](Pixel from, Pixel to) { return from & to; });
            break;
        case DrawOperation::kOr:
            ForEachPixel(source, destination, [](Pixel from, Pixel to) { return from | to; });
            break;
        case DrawOperation::kTransparent:
            ForEachPixel(source, destination,
                         [=](Pixel from, Pixel to) { return (from & color_bits) != 0 ? from : to; });
            break;
    }
}

}  // namespace tessaral
