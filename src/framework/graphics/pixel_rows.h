// The inner loop of all drawing: one row of pixel values combined with the surface.
#pragma once

#include "framework/base/bytes.h"
#include "framework/base/geometry.h"
#include "framework/graphics/draw_state.h"

namespace tessaral {

/// Outside the 256-colour mode, shapes and images differ in two operations.
enum class PixelSource {
    kShape,  ///< XOR always gives one of the 16 colours; only the pixel value 0 is transparent.
    kImage,  ///< XOR leaves the surface's high four bits alone; colour 0 is transparent.
};

constexpr bool IsKnownOperation(DrawOperation operation) {
    return operation >= DrawOperation::kCopy && operation <= DrawOperation::kInverse;
}

/// The ink with its colours exchanged, if its operation asks for that.
constexpr Ink ResolveInverse(const Ink& ink) {
    return ink.operation == DrawOperation::kInverse ? Ink{DrawOperation::kCopy, ink.background, ink.foreground} : ink;
}

/// Row y of `area`, which must lie on the surface.
MutableByteSpan RowOfArea(const Rect& area, int y);

/// `source` must be at least as long as `destination`.
void CombineRow(DrawOperation operation, PixelSource kind, ByteSpan source, MutableByteSpan destination);

/// Writes `pixel` wherever `stencil` is not 0.
void PaintRow(std::uint8_t pixel, ByteSpan stencil, MutableByteSpan destination);

/// Sets `bits` in the destination wherever `image` is not of colour 0.
void MarkOpaquePixels(std::uint8_t bits, ByteSpan image, MutableByteSpan destination);

}  // namespace tessaral
