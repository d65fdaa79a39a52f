// Lines and boxes on the surface, in the ink of `SetDrawColors`, relative to the drawing origin and clipped.
#pragma once

#include <cstdint>

#include "framework/base/bytes.h"
#include "framework/base/geometry.h"

namespace tessaral {

inline constexpr std::uint16_t kSolidLine = 0xFFFF;

/// Both ends are drawn. The pattern's bits, from the highest, choose foreground or background for 16 pixels in turn.
void DrawLine(Point from, Point to, std::uint16_t pattern = kSolidLine);

enum class BoxType { kFilled, kOutline, kPatternFilled };

/// The corners may come in either order.
void DrawBox(const CornerRect& corners, BoxType type);
inline void FillBoxRect(const CornerRect& corners) { DrawBox(corners, BoxType::kFilled); }
inline void DrawRectOutline(const CornerRect& corners) { DrawBox(corners, BoxType::kOutline); }

/// Sets the pattern of `kPatternFilled` from a planar image of 8 x `rows` pixels, at most 16 rows. Its rows are
/// aligned to the top of the surface, its columns to the left edge of what is filled.
void SetPortFillPattern(ByteSpan image, int rows);

}  // namespace tessaral
