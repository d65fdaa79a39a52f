/*
 * Combines and recolours blocks whose planes lie one after the other. A byte's index divided by 32
 * gives its plane, and the remainder its group, so one mask byte applies at the same offset in all
 * four planes. Lengths are checked before anything is written. DrawGlyphToPlanes is the way out to
 * the interleaved planar form.
 */
#include "framework/images/plane_block.h"

#include "framework/images/image_forms.h"

namespace tessaral {
namespace {

constexpr std::size_t kPlanes = kPlanesOf16Colors;
constexpr std::size_t kCellRows = 16;
constexpr std::size_t kCellGroups = 2;
constexpr std::size_t kCellsAcrossSheet = 2;

bool IsBlock(ByteSpan bytes) { return bytes.size() >= kPlaneBlockBytes; }

/// The pixels of a group that have a bit in any of the first `planes` planes.
std::uint8_t AnyPlaneSet(ByteSpan block, std::size_t group, std::size_t planes) {
    std::uint8_t pixels = 0;
    for (std::size_t plane = 0; plane < planes; ++plane) pixels |= block[plane * kBlockPlaneBytes + group];
    return pixels;
}

void BlitMasked(ByteSpan source, MutableByteSpan destination, bool highlight) {
    if (!IsBlock(source) || !IsBlock(destination)) return;
    for (std::size_t group = 0; group < kBlockPlaneBytes; ++group) {
        const std::uint8_t opaque = AnyPlaneSet(source, group, kPlanes);
        // Pixels with a bit in plane 3 and in none of planes 0 to 2 have colour 8. Adding their
        // bits to every plane below makes them 15.
        const std::uint8_t highlighted = highlight ? opaque & ~AnyPlaneSet(source, group, kPlanes - 1) : 0;
        for (std::size_t at = group; at < kPlaneBlockBytes; at += kBlockPlaneBytes) {
            destination[at] = (destination[at] & ~opaque) | source[at] | highlighted;
        }
    }
}

}  // namespace

void BlitPlanesMasked32(ByteSpan source, MutableByteSpan destination) { BlitMasked(source, destination, false); }

void BlitPlanesMaskedRecolour(ByteSpan source, MutableByteSpan destination) { BlitMasked(source, destination, true); }

// The masks repeat every four rows, and a plane has 16, so every plane starts with the same mask
// and a pixel is cleared in all four or in none. Byte 38 is plane 1, row 3, and gets 0xAA, which
// keeps the leftmost pixel.
void ShadeCheckerboard16(MutableByteSpan block) {
    constexpr std::array<std::uint8_t, 4> kRowMasks = {0xAA, 0x55, 0x55, 0xAA};
    if (!IsBlock(block)) return;
    for (std::size_t at = 0; at < kPlaneBlockBytes; ++at) block[at] &= kRowMasks[at / kCellGroups % kRowMasks.size()];
}

// Planes whose colour bit is 0 must be cleared too, or the old colour would mix in. Colour 6 sets
// planes 1 and 2 and clears 0 and 3.
void PaintMaskInColour(int color, ByteSpan mask, MutableByteSpan block) {
    if (!IsBlock(block) || mask.size() < kBlockPlaneBytes) return;
    for (std::size_t at = 0; at < kPlaneBlockBytes; ++at) {
        const std::uint8_t pixels = mask[at % kBlockPlaneBytes];
        const bool plane_is_set = (color >> at / kBlockPlaneBytes & 1) != 0;
        block[at] = plane_is_set ? block[at] | pixels : block[at] & ~pixels;
    }
}

void DrawGlyphToPlanes(ByteSpan block, int cell, MutableByteSpan sheet) {
    constexpr std::size_t kCellRowBytes = kCellGroups * kPlanes;
    constexpr std::size_t kSheetRowBytes = kCellsAcrossSheet * kCellRowBytes;
    if (!IsBlock(block) || cell < 0) return;
    const std::size_t top = cell / kCellsAcrossSheet * kCellRows;
    const std::size_t left = cell % kCellsAcrossSheet * kCellRowBytes;
    // A cell that would not fit completely is not drawn at all; cell 3 needs a sheet of 32 * 16 =
    // 512 bytes.
    if ((top + kCellRows) * kSheetRowBytes > sheet.size()) return;
    for (std::size_t at = 0; at < kPlaneBlockBytes; ++at) {
        const std::size_t plane = at / kBlockPlaneBytes;
        const std::size_t row = at % kBlockPlaneBytes / kCellGroups;
        // For cell 3, top is 16 and left is 8. Block byte 69 is plane 2, row 2, group 1, and goes
        // to 18 * 16 + 8 + 4 + 2 = 302.
        sheet[(top + row) * kSheetRowBytes + left + at % kCellGroups * kPlanes + plane] = block[at];
    }
}

}  // namespace tessaral
