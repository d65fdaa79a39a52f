/*
 * Combines a row of source pixels with a row of the surface, holding eight pixels in one integer.
 * `CombineRow` picks the formula from the operation, the colour mode and the kind of source, while
 * `PaintRow` and `MarkOpaquePixels` have a fixed one. Apart from plain copies the work goes
 * through `ForEachGroup`, and masks from `NonZeroPixels` decide what is transparent. The changed
 * area is not reported here; that is left to the caller.
 */
#include "framework/graphics/pixel_rows.h"

#include <cstring>

#include "framework/graphics/color_mode.h"
#include "framework/graphics/surface.h"
#include "framework/images/image_forms.h"

namespace tessaral {
namespace {

constexpr std::uint8_t kAllBits = 0xFF;
constexpr PixelGroup kColorsOfGroup = InEachPixel(kColorBits);

/// Replaces the destination by `combine(source, destination)`, eight pixels at a time.
template <typename Combine>
void ForEachGroup(ByteSpan source, MutableByteSpan destination, Combine combine) {
    const std::uint8_t* from = source.first(destination.size()).data();
    std::uint8_t* to = destination.data();
    // A short last group fills just the first `count` bytes of both integers and writes back no
    // more, so memory past the row is untouched. A row of 19 pixels is done as 8, 8 and 3. Going
    // through `memcpy` lets a row start at any address.
    const auto combine_pixels = [&](std::size_t count) {
        PixelGroup above = 0;
        PixelGroup below = 0;
        std::memcpy(&above, from, count);
        std::memcpy(&below, to, count);
        below = combine(above, below);
        std::memcpy(to, &below, count);
        from += count;
        to += count;
    };
    for (std::size_t left = destination.size() / kPixelsPerGroup; left > 0; --left) combine_pixels(kPixelsPerGroup);
    if (destination.size() % kPixelsPerGroup != 0) combine_pixels(destination.size() % kPixelsPerGroup);
}

/// All bits set in the pixels that are not 0, and none in the others.
constexpr PixelGroup NonZeroPixels(PixelGroup group) {
    // Adding 0x7F to the low seven bits sets the top bit unless they are all 0, and the sum is at
    // most 0xFE, so nothing carries into the next pixel. The OR with `group` catches the value
    // 0x80. The top bit is then moved down to 0 or 1 and multiplied to 0 or 0xFF.
    constexpr int kTopBit = 7;
    constexpr PixelGroup kLowBits = InEachPixel(kAllBits >> 1);
    return ((((group & kLowBits) + kLowBits) | group) >> kTopBit & InEachPixel(1)) * kAllBits;
}

constexpr PixelGroup Choose(PixelGroup mask, PixelGroup where_set, PixelGroup elsewhere) {
    return (where_set & mask) | (elsewhere & ~mask);
}

}  // namespace

MutableByteSpan RowOfArea(const Rect& area, int y) { return SurfaceRow(y).subspan(area.x, area.w); }

void CombineRow(DrawOperation operation, PixelSource kind, ByteSpan source, MutableByteSpan destination) {
    const bool raw = GetColorMode() == ColorMode::k256Colors;
    // The bits that decide transparency and, for images, enter the XOR. An image pixel of 16 is
    // colour 0 and counts as empty outside the 256-colour mode, while a shape pixel of 16 is
    // painted.
    const PixelGroup counted = raw || kind == PixelSource::kShape ? InEachPixel(kAllBits) : kColorsOfGroup;
    switch (operation) {
        case DrawOperation::kCopy:
        case DrawOperation::kInverse: CopyBytes(source, destination); break;
        case DrawOperation::kXor:
            ForEachGroup(source, destination, [=](PixelGroup from, PixelGroup to) {
                // Source 19 on destination 5 gives 3 ^ 5 = 6 for an image, and 6 | 16 = 22 for a
                // shape.
                if (raw || kind == PixelSource::kImage) return (from & counted) ^ to;
                return ((from ^ to) & kColorsOfGroup) | InEachPixel(kFirstColorPixel);
            });
            break;
        case DrawOperation::kAnd:
            ForEachGroup(source, destination, [](PixelGroup from, PixelGroup to) { return from & to; });
            break;
        case DrawOperation::kOr:
            ForEachGroup(source, destination, [](PixelGroup from, PixelGroup to) { return from | to; });
            break;
        case DrawOperation::kTransparent:
            ForEachGroup(source, destination, [=](PixelGroup from, PixelGroup to) {
                return Choose(NonZeroPixels(from & counted), from, to);
            });
            break;
    }
}

void PaintRow(std::uint8_t pixel, ByteSpan stencil, MutableByteSpan destination) {
    // The whole stencil byte counts here, so a stencil of 0 and 1 works as well as one of 0 and
    // 0xFF.
    ForEachGroup(stencil, destination, [paint = InEachPixel(pixel)](PixelGroup from, PixelGroup to) {
        return Choose(NonZeroPixels(from), paint, to);
    });
}

void MarkOpaquePixels(std::uint8_t bits, ByteSpan image, MutableByteSpan destination) {
    ForEachGroup(image, destination, [mark = InEachPixel(bits)](PixelGroup from, PixelGroup to) {
        return to | (mark & NonZeroPixels(from & kColorsOfGroup));
    });
}

}  // namespace tessaral
