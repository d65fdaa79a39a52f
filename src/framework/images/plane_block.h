// Blocks: small 16-colour images (8 x 32 or 16 x 16 pixels) that store their four planes one after the other, 32 bytes
// each. A call with a span too short for its block or mask does nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/base/bytes.h"

namespace tessaral {

inline constexpr std::size_t kBlockPlaneBytes = 32;
inline constexpr std::size_t kPlaneBlockBytes = 4 * kBlockPlaneBytes;
using PlaneBlock = std::array<std::uint8_t, kPlaneBlockBytes>;

/// Lays one block over another; colour 0 is transparent.
void BlitPlanesMasked32(ByteSpan source, MutableByteSpan destination);
/// The same, with colour 8 highlighted as colour 15.
void BlitPlanesMaskedRecolour(ByteSpan source, MutableByteSpan destination);

/// Turns every other pixel of a 16 x 16 block to colour 0.
void ShadeCheckerboard16(MutableByteSpan block);

/// The pixels that are set in `mask`, one plane's worth of bits, take the colour.
void PaintMaskInColour(int color, ByteSpan mask, MutableByteSpan block);

/// Copies a 16 x 16 block into a planar image 32 pixels wide, whose cells are numbered left, right, and downward.
void DrawGlyphToPlanes(ByteSpan block, int cell, MutableByteSpan sheet);

}  // namespace tessaral
