/*
 * Draws pages of font glyphs: sample texts and ranges of Big5 codes in the bold style, then the
 * cells of a user font file. A text or a code range first becomes a list of loaded glyphs, and one
 * painter lays such a list out as a grid. The glyph style is shared state, so it is set before the
 * glyphs are loaded and put back after the sheets are made.
 */
#include "framework/files/game_files.h"
#include "framework/text/big5.h"
#include "framework/text/glyphs.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/decode.h"
#include "tools/gallery/gallery.h"

namespace tessaral::tools {
namespace {

constexpr int kColumns = 40;
constexpr int kLineHeight = 20;

Image GlyphPage(const std::vector<Glyph>& glyphs) {
    const int count = static_cast<int>(glyphs.size());
    // Rounds the rows up: 41 glyphs give (41 + 39) / 40 = 2 rows, and an empty list gives height
    // 0.
    Image page(kColumns * kWideGlyphWidth, (count + kColumns - 1) / kColumns * kLineHeight, colour::kNavy);
    int x = 0;
    for (int i = 0; i < count; ++i) {
        if (i % kColumns == 0) x = 0;
        Overlay(page, Decode(glyphs[i].cell, glyphs[i].width, kGlyphHeight, PictureForm::kMono), x,
                i / kColumns * kLineHeight);
        x += glyphs[i].width;
    }
    return page;
}

std::vector<Glyph> GlyphsOfCodes(int first, int last) {
    std::vector<Glyph> glyphs;
    for (int code = first; code <= last; ++code) {
        const int trail = code & 0xFF;
        // Single-byte codes pass whole; two-byte codes need a Big5 trail byte, so 0xA17F to 0xA1A0
        // are skipped.
        if (code == trail || (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE)) {
            glyphs.push_back(LoadGlyph(code));
        }
    }
    return glyphs;
}

std::vector<Glyph> GlyphsOfText(std::string_view text) {
    std::vector<Glyph> glyphs;
    for (std::size_t at = 0; at < text.size(); ++at) {
        int code = static_cast<unsigned char>(text[at]);
        // A byte from 0x80 up leads a pair: 0xA5 0x44 becomes 0xA544. The text must not end on a
        // lead byte.
        if (code >= 0x80) code = code << 8 | static_cast<unsigned char>(text[++at]);
        glyphs.push_back(LoadGlyph(code));
    }
    return glyphs;
}

const GallerySubject kFonts("fonts", [](const Gallery& gallery) {
    const GlyphStyle previous = SetGlyphStyle(GlyphStyle::kBold);
    gallery.AddContactSheets(
        "fonts",
        {{"sample",
          GlyphPage(GlyphsOfText("主公，敵軍30500人已到！「糧草、軍械」夠嗎？諸葛亮：且慢……（184年）。"_big5))},
         {"crowded", GlyphPage(GlyphsOfText(
                         "劉備關羽張飛曹操孫權龐統馬謖黃蓋魏延鄧艾嚴顏韓遂糧械徵戰敵擊軍職謀慮識變亂讓歸騎屬靈"_big5))},
         {"single bytes", GlyphPage(GlyphsOfCodes(0, 0xFF))},
         {"symbols", GlyphPage(GlyphsOfCodes(0xA140, 0xA3BF))},
         {"last frequent characters", GlyphPage(GlyphsOfCodes(0xC540, 0xC67E))}},
        2);
    SetGlyphStyle(previous);

    const Bytes user = LoadDataFile("FONT.JX");
    // The division drops an incomplete last cell.
    std::vector<Glyph> glyphs(user.size() / sizeof(GlyphCell), {.width = kWideGlyphWidth});
    for (std::size_t i = 0; i < glyphs.size(); ++i) CopyBytes(Slice(user, i * sizeof(GlyphCell)), glyphs[i].cell);
    gallery.AddPage("user_glyphs", GlyphPage(glyphs));
});

}  // namespace
}  // namespace tessaral::tools
