/*
 * Turns UTF-8 text into pixel captions and into brush outlines as SVG path data. Both decode the
 * text with CharactersOf, then place one glyph after another and throw when a glyph is missing.
 * Caption measures the line first, because the image needs its width before anything is drawn.
 */
#include "tools/data/picture/lettering.h"

#include <algorithm>
#include <bit>

#include "tools/fonts/free_fonts.h"

namespace tessaral::tools {
namespace {

bool IsNarrow(char32_t character) { return character < 0x80; }
int CellWidth(char32_t character) { return IsNarrow(character) ? 8 : 16; }

DataError MissingCharacter(std::string_view text, const SourcePlace& source) {
    return {source, "the font lacks a character of \"" + std::string(text) + '"'};
}

}  // namespace

std::u32string CharactersOf(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        // No leading ones mean ASCII, one a continuation byte, and more a lead byte, whose length
        // bits are masked off. The bytes E4 B8 AD give 4, then 0x138, then 0x4E2D.
        const int leading_ones = std::countl_one(byte);
        if (leading_ones == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | (byte & 0x3F);
        } else {
            characters.push_back(byte & 0x7F >> leading_ones);
        }
    }
    return characters;
}

Image Caption(std::string_view text, ColourNumber colour, CaptionStyle style, const SourcePlace& source) {
    const std::u32string characters = CharactersOf(text);
    int width = 0;
    for (const char32_t character : characters) width += CellWidth(character) + (width > 0 ? style.gap : 0);

    Image image(width, kGlyphRows);
    int left = 0;
    for (const char32_t character : characters) {
        const auto glyph = IsNarrow(character) ? NarrowGlyph(character, style.bold) : WideGlyph(character);
        if (!glyph) throw MissingCharacter(text, source);
        for (int y = 0; y < kGlyphRows; ++y) {
            // WideGlyph has no bold variant to ask for, so its rows are thickened by one pixel to
            // the left. A bit pushed out of the cell is not tested below.
            const int row = (*glyph)[y] | (style.bold && !IsNarrow(character) ? (*glyph)[y] << 1 : 0);
            for (int x = 0; x < CellWidth(character); ++x) {
                if ((row & 0x8000 >> x) != 0) image.Set(left + x, y, colour);
            }
        }
        left += CellWidth(character) + style.gap;
    }
    return image;
}

BrushLine BrushWriting(std::string_view text, double size, double gap, bool vertical, const SourcePlace& source) {
    BrushLine line;
    double along = 0;
    for (const char32_t character : CharactersOf(text)) {
        const auto glyph = BrushOutline(character, vertical ? 0 : along, vertical ? along : 0, size);
        if (!glyph) throw MissingCharacter(text, source);
        line.path += glyph->path;
        // Set before the gap is added, so none trails: two advances of 20 with a gap of 2 give 42.
        line.width = vertical ? size : along + glyph->advance;
        along += (vertical ? size : glyph->advance) + gap;
    }
    return line;
}

}  // namespace tessaral::tools
