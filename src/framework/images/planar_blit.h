// Composing 16-colour planar images in memory (the form is in image_forms.h). Everything works in whole groups of 8
// pixels, colour 0 is the transparent colour, and nothing is read or written beyond the spans given.
#pragma once

#include "framework/base/bytes.h"
#include "framework/base/geometry.h"

namespace tessaral {

/// An image that is drawn into, with its size in pixels.
struct BlitTarget {
    MutableByteSpan bytes;
    Point size;
};

enum class BlitMode { kOpaque, kTransparent };

enum class MonoOperation {
    kOpaque,  ///< Set bits become colour 15, clear ones colour 0.
    kErase,   ///< Set bits become colour 0.
    kPaint,   ///< Set bits take the colour.
};

// In these four, `place` is where the image lies in the buffer, which it may overhang; its x is rounded toward zero to
// a whole group.
void BlitPlanarClipped(const BlitTarget& buffer, const Rect& place, ByteSpan image, BlitMode mode);
/// The reverse: fills the image from the buffer.
void CopyPlanarRectBack(ByteSpan buffer, Point buffer_size, const Rect& place, MutableByteSpan image);
void DrawMonoToPlanesClipped(const BlitTarget& buffer, const Rect& place, ByteSpan bits, MonoOperation operation,
                             int color = 0);
/// Both the image and the buffer have one bit a pixel.
void BlitMonoClipped(const BlitTarget& buffer, const Rect& place, ByteSpan bits);

/// Lays one image over another of the same size.
void BlitMaskedRows(ByteSpan source, MutableByteSpan destination);

/// The image, `width` pixels wide, mirrored left to right.
Bytes MirrorPlanarRows(ByteSpan source, int width);

/// A 32 x 16 image moved right by 0..7 pixels, as an image of 40 x 16.
Bytes ShiftPlanarRows(ByteSpan source, int shift);

/// Cuts a strip 32 pixels wide out of an image whose rows are `source_stride` bytes long, from `x_bytes` into each.
void CopyPlanarStripRows(ByteSpan source, int source_stride, int x_bytes, int first_row, int rows,
                         MutableByteSpan destination);

/// Paints a dither pattern (two groups: for even rows, for odd rows) where a mask is set. The first is for an image of
/// 8 x 32 pixels, the second for one of 16 x 16.
void PatternFillMask32Rows(ByteSpan pattern, ByteSpan mask, MutableByteSpan destination);
void PatternFillGlyph16(ByteSpan pattern, ByteSpan glyph, MutableByteSpan destination);

/// Lays colour numbers, one byte a pixel, over pixel values.
void CopyPixelsPlus16(ByteSpan colors, MutableByteSpan pixels);

enum class Half { kLeft, kRight };

/// Lays an 8 x 32 image over one half of 16 x 32 pixel values.
void ConvertPlanarToPixels(ByteSpan source, Half half, MutableByteSpan pixels);

}  // namespace tessaral
