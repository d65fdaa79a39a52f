// The bitmap fonts: 16 x 16 Big5 glyphs from the font file, and 8 x 16 single-byte glyphs built into the program.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/bytes.h"

namespace tessaral {

inline constexpr int kGlyphHeight = 16;
inline constexpr int kNarrowGlyphWidth = 8;
inline constexpr int kWideGlyphWidth = 16;

/// A 1-bit image: two bytes a row for a wide glyph; one byte a row, in the first half, for a narrow one.
using GlyphCell = std::array<std::uint8_t, 32>;

struct Glyph {
    GlyphCell cell{};
    int width = kNarrowGlyphWidth;
};

/// Reads ZIKU.16P; false when it is missing or too short. A glyph that is asked for earlier makes the same attempt.
bool OpenFontFile();
void CloseFontFile();

/// The glyph of a single byte, or of a Big5 code (lead byte x 256 + trail byte).
Glyph LoadGlyph(int code);
/// In the current style; blank for a code that the font lacks.
GlyphCell LoadBig5Glyph(int code);
GlyphCell LoadSingleByteGlyph(int byte);

enum class GlyphStyle { kNormal, kBold };

/// Returns the previous style.
GlyphStyle SetGlyphStyle(GlyphStyle style);
/// In the bold style, thickens every stroke by one pixel to its left.
void ApplyBoldStyle(Glyph& glyph);

/// The user glyphs have the codes 0x7621..0x767E and 0x7721..0x777E. Other codes are ignored, and read as blank.
inline constexpr int kFirstUserGlyphCode = 0x7621;
void SetUserGlyph(int code, ByteSpan cell);
GlyphCell GetGlyphBitmap(int code);

}  // namespace tessaral
