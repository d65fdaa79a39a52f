/*
 * Converts pixels between one byte each and the packed forms: planar, two to a byte, and 1-bit.
 * Planar and 1-bit data are widened through `kSpreadBits`, eight pixels at a time, with
 * `StoreGroups` handling rows that end inside a group. Row functions work on the shorter of their
 * two buffers and leave the remaining output untouched. The two image functions call them line by
 * line and use plain colour numbers in place of surface pixel values.
 */
#include "framework/images/image_forms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "framework/graphics/color_mode.h"

namespace tessaral {
namespace {

using PixelArray = std::array<std::uint8_t, kPixelsPerGroup>;

constexpr int kNibbleBits = 4;
constexpr int kByteValues = 256;
constexpr PixelGroup kOneInEachPixel = InEachPixel(1);

/// For each byte, the group whose pixels are its bits.
constexpr auto kSpreadBits = [] {
    // Byte 0xA0 becomes the pixels 1, 0, 1, 0, 0, 0, 0, 0, with the highest bit leftmost. Building
    // them in memory order makes the table right for either byte order.
    std::array<PixelGroup, kByteValues> table{};
    for (int byte = 0; byte < kByteValues; ++byte) {
        PixelArray pixels{};
        for (int i = 0; i < kPixelsPerGroup; ++i) pixels[i] = byte >> (kPixelsPerGroup - 1 - i) & 1;
        table[byte] = std::bit_cast<PixelGroup>(pixels);
    }
    return table;
}();

/// Fills `pixels` from at most `groups` groups, which `group_at` makes from their index.
template <typename GroupAt>
void StoreGroups(std::size_t groups, MutableByteSpan pixels, GroupAt group_at) {
    // `whole` counts the groups that fit completely. With 2 groups and 13 pixels, one is stored in
    // full and the second gives its first 5 pixels. `group_at` is called only with an index below
    // `groups`, so it does not read past its source.
    const std::size_t whole = std::min(groups, pixels.size() / kPixelsPerGroup);
    std::uint8_t* out = pixels.data();
    for (std::size_t index = 0; index < whole; ++index, out += kPixelsPerGroup) {
        const PixelGroup group = group_at(index);
        std::memcpy(out, &group, sizeof group);
    }
    if (whole < groups) CopyBytes(std::bit_cast<PixelArray>(group_at(whole)), pixels.subspan(whole * kPixelsPerGroup));
}

}  // namespace

void PlanarToChunky(ByteSpan planar, int planes, MutableByteSpan pixels) {
    // The planes are interleaved by byte: the `planes` bytes for eight pixels lie together, lowest
    // plane first. Starting from 16 in each pixel makes the result surface pixel values.
    StoreGroups(planar.size() / planes, pixels, [bytes = planar.data(), planes](std::size_t index) {
        PixelGroup group = InEachPixel(kFirstColorPixel);
        for (int plane = 0; plane < planes; ++plane) group |= kSpreadBits[bytes[index * planes + plane]] << plane;
        return group;
    });
}

void ChunkyToPlanar(ByteSpan pixels, int planes, MutableByteSpan planar) {
    // A product with this has the lowest bits of the eight pixels side by side in its top byte.
    constexpr PixelGroup kGather = std::endian::native == std::endian::little ? 0x8040201008040201 : 0x0102040810204080;
    constexpr int kTopByte = 56;
    const std::size_t groups =
        std::min<std::size_t>(MonoRowBytes(static_cast<int>(pixels.size())), planar.size() / planes);
    for (std::size_t index = 0; index < groups; ++index) {
        const std::size_t first = index * kPixelsPerGroup;
        PixelGroup group = 0;
        // The last group may have fewer than eight pixels; the missing ones stay 0 and give clear
        // bits.
        std::memcpy(&group, &pixels[first], std::min(sizeof group, pixels.size() - first));
        for (int plane = 0; plane < planes; ++plane) {
            // The shift lets bits cross into neighbouring pixels, and the mask leaves just the
            // wanted plane's bit in each. A group with only its leftmost pixel set gives 0x80.
            planar[index * planes + plane] = (group >> plane & kOneInEachPixel) * kGather >> kTopByte;
        }
    }
}

void UnpackNibbles(ByteSpan packed, MutableByteSpan pixels) {
    const std::size_t pairs = std::min(pixels.size() / 2, packed.size());
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        pixels[2 * pair] = PixelOf16Color(packed[pair] >> kNibbleBits);
        pixels[2 * pair + 1] = PixelOf16Color(packed[pair]);
    }
    // An odd last pixel takes the high nibble of the next byte: for 3 pixels from 2 bytes, the low
    // nibble of the second is ignored.
    if (pairs < packed.size() && pixels.size() % 2 != 0) pixels.back() = PixelOf16Color(packed[pairs] >> kNibbleBits);
}

void PackNibbles(ByteSpan pixels, MutableByteSpan packed) {
    // An odd last pixel is paired with 0. The cast drops the bits above the first nibble, so
    // pixels 18, 21 and 30 pack to 0x25 and 0xE0.
    for (std::size_t pair = 0; pair < packed.size() && 2 * pair < pixels.size(); ++pair) {
        const int second = 2 * pair + 1 < pixels.size() ? pixels[2 * pair + 1] & kColorBits : 0;
        packed[pair] = static_cast<std::uint8_t>(pixels[2 * pair] << kNibbleBits | second);
    }
}

void ExpandMonoBits(ByteSpan bits, std::uint8_t on, std::uint8_t off, MutableByteSpan pixels) {
    StoreGroups(bits.size(), pixels, [bytes = bits.data(), on, off](std::size_t index) {
        const PixelGroup set = kSpreadBits[bytes[index]];
        // Each pixel of `set` is 0 or 1, so multiplying by a byte puts that byte where the bit is
        // set, without a carry. The two products never share a pixel and can be joined with OR.
        return set * on | (set ^ kOneInEachPixel) * off;
    });
}

Bytes PlanarImageToColors(ByteSpan planar, Point size, int planes) {
    if (size.x <= 0 || size.y <= 0) return {};
    const std::size_t width = size.x;
    const std::size_t row_bytes = PlanarRowBytes(size.x, planes);
    Bytes colors(width * size.y);
    for (int y = 0; y < size.y; ++y) {
        PlanarToChunky(Slice(planar, y * row_bytes, row_bytes), planes, MutableSlice(colors, y * width, width));
    }
    // Takes off the 16 that `PlanarToChunky` adds, which leaves colours 0..15.
    for (std::uint8_t& color : colors) color &= kColorBits;
    return colors;
}

Bytes ColorsToPlanarImage(ByteSpan colors, Point size, int planes) {
    Bytes planar(PlanarImageBytes(size, planes));
    // Leaving here for an empty image keeps its size from being used as a width below.
    if (planar.empty()) return planar;
    const std::size_t width = size.x;
    const std::size_t row_bytes = PlanarRowBytes(size.x, planes);
    for (int y = 0; y < size.y; ++y) {
        ChunkyToPlanar(Slice(colors, y * width, width), planes, MutableSlice(planar, y * row_bytes, row_bytes));
    }
    return planar;
}

}  // namespace tessaral
