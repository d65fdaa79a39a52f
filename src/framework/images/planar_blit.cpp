/*
 * Composes planar images in memory, one row or byte at a time. The clipped operations share
 * ForEachCommonRow, which turns pixel rectangles into groups, intersects image and buffer, and
 * hands matching parts of rows to a small function that copies, merges or paints them. Groups
 * carries the number of bytes in a group, so the same walk serves four-plane images and one-bit
 * masks. The other functions step through the bytes directly; in planar data the index modulo four
 * is the plane.
 */
#include "framework/images/planar_blit.h"

#include <algorithm>

#include "framework/graphics/color_mode.h"
#include "framework/images/image_forms.h"

namespace tessaral {
namespace {

constexpr std::size_t kGroupBytes = kPlanesOf16Colors;
constexpr std::size_t kMonoGroupBytes = 1;
constexpr std::size_t kStripGroups = 4;
constexpr std::size_t kStripRowBytes = kStripGroups * kGroupBytes;
constexpr std::size_t kIconRows = 16;
constexpr std::size_t kColumnRows = 32;
constexpr std::uint8_t kAllPixels = 0xFF;

/// Bytes seen as a run of groups.
template <typename Span>
struct Groups {
    Span bytes;
    std::size_t group_bytes = kGroupBytes;

    /// Shorter than asked for where the bytes end.
    Span Run(std::size_t first, std::size_t count) const {
        const std::size_t total = bytes.size() / group_bytes;
        first = std::min(first, total);
        // Because first is limited to total, the subtraction cannot wrap below zero, and a run
        // that starts past the end comes out empty.
        return bytes.subspan(first * group_bytes, std::min(count, total - first) * group_bytes);
    }
};
using SourceGroups = Groups<ByteSpan>;
using TargetGroups = Groups<MutableByteSpan>;

/// Calls `visit(part of the image's row, part of the buffer's row)` for every row that the two have in common.
template <typename Image, typename Buffer, typename Visit>
void ForEachCommonRow(Buffer buffer, Point buffer_size, const Rect& place, Image image, Visit visit) {
    // The width in groups is also the stride that row_of uses, so place.w has to match the rows as
    // they are stored.
    const Rect image_groups{place.x / kPixelsPerGroup, place.y, place.w / kPixelsPerGroup, place.h};
    const Rect buffer_groups{0, 0, buffer_size.x / kPixelsPerGroup, buffer_size.y};
    Rect common = IntersectRects(image_groups, buffer_groups);
    // An image that starts part of a group to the left of the buffer loses its last group.
    common.w = std::min(common.w, (place.x + place.w) / kPixelsPerGroup - common.x);
    // With place.x = -4 and place.w = 16 the image rounds to groups 0 and 1, but (-4 + 16) / 8
    // leaves only group 0.
    if (common.IsEmpty()) return;
    // Indexes count groups from the start of each image. For a 24 pixel wide image placed at (-8,
    // -1), buffer row 0 begins at image group 1 * 3 + 1 = 4 and at buffer group 0.
    const auto row_of = [&common](auto groups, const Rect& whole, int y) {
        return groups.Run(static_cast<std::size_t>(y - whole.y) * whole.w + (common.x - whole.x), common.w);
    };
    for (int y = common.y; y < common.Bottom(); ++y) {
        visit(row_of(image, image_groups, y), row_of(buffer, buffer_groups, y));
    }
}

constexpr std::uint8_t MergeBits(std::uint8_t below, std::uint8_t above, std::uint8_t mask) {
    return (below & ~mask) | (above & mask);
}

// One mask byte serves the four plane bytes of its group. Painting colour 5 (binary 0101) sets the
// masked bits in planes 0 and 2 and clears them in planes 1 and 3; erasing clears them in all
// four.
void DrawMonoRow(ByteSpan bits, MutableByteSpan row, MonoOperation operation, int color) {
    for (std::size_t at = 0; at < std::min(row.size(), bits.size() * kGroupBytes); ++at) {
        const std::uint8_t mask = bits[at / kGroupBytes];
        const bool plane_is_set = operation == MonoOperation::kPaint && (color >> at % kGroupBytes & 1) != 0;
        row[at] = operation == MonoOperation::kOpaque ? mask : MergeBits(row[at], plane_is_set ? kAllPixels : 0, mask);
    }
}

// The lowest bit is taken first and pushed up by the later ones: 0xD0 becomes 0x0B.
constexpr std::uint8_t ReverseBits(std::uint8_t byte) {
    int reversed = 0;
    for (int bit = 0; bit < kPixelsPerGroup; ++bit) reversed = reversed << 1 | (byte >> bit & 1);
    return static_cast<std::uint8_t>(reversed);
}

// The pattern row follows from the row's parity. With two groups per row, byte 22 lies in group 5,
// which is row 2, and in plane 2, so it takes pattern byte 2. Clear mask bits keep the
// destination.
void PatternFill(ByteSpan pattern, ByteSpan mask, std::size_t groups_per_row, MutableByteSpan destination) {
    if (pattern.size() < 2 * kGroupBytes) return;
    for (std::size_t at = 0; at < std::min(destination.size(), mask.size() * kGroupBytes); ++at) {
        const std::size_t group = at / kGroupBytes;
        const std::size_t pattern_row = group / groups_per_row % 2;
        destination[at] =
            MergeBits(destination[at], pattern[pattern_row * kGroupBytes + at % kGroupBytes], mask[group]);
    }
}

}  // namespace

void BlitPlanarClipped(const BlitTarget& buffer, const Rect& place, ByteSpan image, BlitMode mode) {
    const auto blit_row = [mode](ByteSpan from, MutableByteSpan to) {
        if (mode == BlitMode::kTransparent) {
            BlitMaskedRows(from, to);
        } else {
            CopyBytes(from, to);
        }
    };
    ForEachCommonRow(TargetGroups{buffer.bytes}, buffer.size, place, SourceGroups{image}, blit_row);
}

// The visitor gets the image's part first, so here the first argument is the one written. Parts of
// the image that lie outside the buffer keep their old contents.
void CopyPlanarRectBack(ByteSpan buffer, Point buffer_size, const Rect& place, MutableByteSpan image) {
    ForEachCommonRow(SourceGroups{buffer}, buffer_size, place, TargetGroups{image},
                     [](MutableByteSpan to, ByteSpan from) { CopyBytes(from, to); });
}

void DrawMonoToPlanesClipped(const BlitTarget& buffer, const Rect& place, ByteSpan bits, MonoOperation operation,
                             int color) {
    ForEachCommonRow(TargetGroups{buffer.bytes}, buffer.size, place, SourceGroups{bits, kMonoGroupBytes},
                     [=](ByteSpan from, MutableByteSpan to) { DrawMonoRow(from, to, operation, color); });
}

void BlitMonoClipped(const BlitTarget& buffer, const Rect& place, ByteSpan bits) {
    ForEachCommonRow(TargetGroups{buffer.bytes, kMonoGroupBytes}, buffer.size, place,
                     SourceGroups{bits, kMonoGroupBytes}, CopyBytes);
}

// A pixel is opaque if any plane has its bit, and then all four planes are replaced, including
// those where the source is 0; otherwise bits of the old colour would show through. Source bytes
// 80 00 01 00 (hex) replace the outer two pixels and keep the six between. An incomplete last
// group is left alone.
void BlitMaskedRows(ByteSpan source, MutableByteSpan destination) {
    const std::size_t size = std::min(source.size(), destination.size());
    for (std::size_t first = 0; first + kGroupBytes <= size; first += kGroupBytes) {
        const std::size_t end = first + kGroupBytes;
        std::uint8_t opaque = 0;
        for (std::size_t at = first; at < end; ++at) opaque |= source[at];
        for (std::size_t at = first; at < end; ++at) destination[at] = MergeBits(destination[at], source[at], opaque);
    }
}

Bytes MirrorPlanarRows(ByteSpan source, int width) {
    Bytes mirrored(source.size());
    // A narrower width would make row_bytes 0, and the loop over the rows would never advance.
    if (width < kPixelsPerGroup) return mirrored;
    const std::size_t row_bytes = width / kPixelsPerGroup * kGroupBytes;
    for (std::size_t row = 0; row + row_bytes <= source.size(); row += row_bytes) {
        for (std::size_t at = 0; at < row_bytes; ++at) {
            // Groups swap places while planes keep their order within the group. In a row of 16
            // bytes, byte 5 (group 1, plane 1) goes to 16 - 8 + 1 = 9.
            const std::size_t opposite_group = row_bytes - (at / kGroupBytes + 1) * kGroupBytes;
            mirrored[row + opposite_group + at % kGroupBytes] = ReverseBits(source[row + at]);
        }
    }
    return mirrored;
}

// Each row grows from 16 to 20 bytes to take the bits pushed out on the right. Missing source
// bytes count as colour 0.
Bytes ShiftPlanarRows(ByteSpan source, int shift) {
    shift = std::clamp(shift, 0, kPixelsPerGroup - 1);
    Bytes shifted(kIconRows * (kStripRowBytes + kGroupBytes));
    for (std::size_t at = 0; at < std::min(source.size(), kIconRows * kStripRowBytes); ++at) {
        // One extra group is skipped for every finished row: source byte 17 lands at 21.
        const std::size_t to = at + at / kStripRowBytes * kGroupBytes;
        shifted[to] |= source[at] >> shift;
        // The spilled bits go into the same plane of the next group, four bytes on. Plain
        // assignment will do, as that byte is still untouched; the source byte that belongs there
        // is merged later by the |= above. With a shift of 3, 0xFF splits into 0x1F and 0xE0. A
        // shift of 0 spills nothing.
        shifted[to + kGroupBytes] = static_cast<std::uint8_t>(source[at] << (kPixelsPerGroup - shift));
    }
    return shifted;
}

// The strip's rows are packed together at 16 bytes each. x_bytes should be a multiple of 4, or the
// planes change places: 8 means 16 pixels in.
void CopyPlanarStripRows(ByteSpan source, int source_stride, int x_bytes, int first_row, int rows,
                         MutableByteSpan destination) {
    for (int row = 0; row < rows; ++row) {
        const std::size_t start = static_cast<std::size_t>(first_row + row) * source_stride + x_bytes;
        CopyBytes(Slice(source, start, kStripRowBytes), MutableSlice(destination, row * kStripRowBytes));
    }
}

void PatternFillMask32Rows(ByteSpan pattern, ByteSpan mask, MutableByteSpan destination) {
    PatternFill(pattern, Slice(mask, 0, kColumnRows), 1, destination);
}

void PatternFillGlyph16(ByteSpan pattern, ByteSpan glyph, MutableByteSpan destination) {
    PatternFill(pattern, Slice(glyph, 0, 2 * kIconRows), 2, destination);
}

void CopyPixelsPlus16(ByteSpan colors, MutableByteSpan pixels) {
    for (std::size_t at = 0; at < std::min(colors.size(), pixels.size()); ++at) {
        if (colors[at] != 0) pixels[at] = static_cast<std::uint8_t>(kFirstColorPixel + colors[at]);
    }
}

// Row n of the source goes to half-row 2n or 2n + 1 of the target, so row 3 on the right starts at
// pixel 7 * 8 = 56. Colour 0 leaves the pixels below as they are.
void ConvertPlanarToPixels(ByteSpan source, Half half, MutableByteSpan pixels) {
    const Bytes colors = PlanarImageToColors(source, {kPixelsPerGroup, kColumnRows});
    for (std::size_t row = 0; row < kColumnRows; ++row) {
        const std::size_t start = (2 * row + (half == Half::kRight ? 1 : 0)) * kPixelsPerGroup;
        CopyPixelsPlus16(Slice(colors, row * kPixelsPerGroup, kPixelsPerGroup), MutableSlice(pixels, start));
    }
}

}  // namespace tessaral
