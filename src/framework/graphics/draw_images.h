// Images to and from the surface (their forms are in images/image_forms.h). `place` is relative to the drawing origin.
// Drawing is clipped; saving is limited by the surface alone. Rows that a buffer is too short for are left out.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/base/bytes.h"
#include "framework/base/geometry.h"

namespace tessaral {

/// An overlay that moves every column of an 8-colour image to the colours 8..15.
inline constexpr std::uint8_t kUpperColorsOverlay = 0xFF;

/// Draws with the operation of `SetDrawColors`: four planes, three in the 8-colour mode, nothing in the 256-colour
/// mode. The overlay, for the 8-colour mode only, has a bit for each of 8 columns in which 8 is added to the colours.
void DrawPlanarImage(const Rect& place, ByteSpan image, std::optional<std::uint8_t> overlay = std::nullopt);

/// Draws with the operation of `SetDrawColors`: two pixels a byte, or one in the 256-colour mode.
void DrawPackedImage(const Rect& place, ByteSpan image);

/// Draws a 1-bit image in the ink of `SetTextColorsRaw`.
void DrawMonoBitmap(const Rect& place, ByteSpan bits);

/// Copies a compressed picture (images/compressed_image.h); of a damaged one, the lines before the damage.
void DrawCompressedImage(const Rect& place, ByteSpan stream);

/// The reverse of `DrawPlanarImage` and `DrawPackedImage`. Pixels that lie off the surface stay as they are.
void SaveRectPlanar(const Rect& place, MutableByteSpan buffer);
void SaveRectPacked(const Rect& place, MutableByteSpan buffer);

/// Exchanges a packed image with the pixels that it covers, so that a second call restores both.
void SwapScreenRect(const Rect& place, MutableByteSpan image);

/// Copies a block of the surface to another place, which may overlap it.
void CopySurfaceRect(const Rect& source, Point destination);

}  // namespace tessaral
