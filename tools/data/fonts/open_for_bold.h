// The game thickens every stroke by a pixel to its left, which closes each gap that is one pixel wide and turns a
// crowded character into a blot. The font file's glyphs are therefore opened up beforehand.
#pragma once

#include "tools/fonts/free_fonts.h"

namespace tessaral::tools {

GlyphRows OpenedForBold(const GlyphRows& glyph);

}  // namespace tessaral::tools
