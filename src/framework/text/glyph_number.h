// Where a Big5 character lies in the font file ZIKU.16P.
#pragma once

#include <cstddef>

namespace tessaral {

/// The file has no header. Glyph n, counted from 1, is the 28 bytes at (n - 1) x 28: rows 1 to 14 of its cell.
inline constexpr std::size_t kFontGlyphBytes = 28;
inline constexpr int kFontGlyphCount = 13736;

/// The number of a code that the font has no place for.
inline constexpr int kNoGlyphNumber = 0x6666;

int Big5ToGlyphNumber(int code);

}  // namespace tessaral
