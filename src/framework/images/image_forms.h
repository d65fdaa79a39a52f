// The forms in which images are stored, and the conversions between them. In all of them rows follow each other
// without a gap, and the highest bits of a byte are its leftmost pixel.
//
//   planar   groups of 8 pixels, each one byte for every plane; plane 0 holds bit 0 of the colours
//   packed   two pixels a byte
//   mono     one bit a pixel
//   chunky   one byte a pixel, as on the surface
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/base/bytes.h"
#include "framework/base/geometry.h"

namespace tessaral {

inline constexpr int kPixelsPerGroup = 8;
inline constexpr int kPlanesOf16Colors = 4;
inline constexpr int kPlanesOf8Colors = 3;

/// Eight chunky pixels in one word, to be worked on together.
using PixelGroup = std::uint64_t;
constexpr PixelGroup InEachPixel(std::uint8_t value) { return value * PixelGroup{0x0101010101010101}; }

constexpr int MonoRowBytes(int width) { return (width + kPixelsPerGroup - 1) / kPixelsPerGroup; }
constexpr int PackedRowBytes(int width) { return (width + 1) / 2; }
constexpr int PlanarRowBytes(int width, int planes = kPlanesOf16Colors) { return MonoRowBytes(width) * planes; }

constexpr std::size_t PlanarImageBytes(Point size, int planes = kPlanesOf16Colors) {
    return size.x > 0 && size.y > 0 ? static_cast<std::size_t>(PlanarRowBytes(size.x, planes)) * size.y : 0;
}

// Each of these converts one row, as far as both spans reach. Chunky pixels come out as the pixel values 16..31; going
// in, only their low four bits count, so plain colour numbers do as well.
void PlanarToChunky(ByteSpan planar, int planes, MutableByteSpan pixels);
void ChunkyToPlanar(ByteSpan pixels, int planes, MutableByteSpan planar);
void UnpackNibbles(ByteSpan packed, MutableByteSpan pixels);
void PackNibbles(ByteSpan pixels, MutableByteSpan packed);
void ExpandMonoBits(ByteSpan bits, std::uint8_t on, std::uint8_t off, MutableByteSpan pixels);

/// Whole images, between the planar form and one colour number (0..15) a pixel. What the source lacks is colour 0.
Bytes PlanarImageToColors(ByteSpan planar, Point size, int planes = kPlanesOf16Colors);
Bytes ColorsToPlanarImage(ByteSpan colors, Point size, int planes = kPlanesOf16Colors);

}  // namespace tessaral
