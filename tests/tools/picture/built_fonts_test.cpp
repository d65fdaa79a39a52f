/*
 * Cuts glyphs out of the built game's font file at the places that the game's own numbering gives,
 * then compares some with freshly drawn captions and searches the rest of the Big5 range for blank
 * or too wide ones.
 */
#include <gtest/gtest.h>

#include "framework/text/big5.h"
#include "framework/text/glyph_number.h"
#include "tests/support/built_game.h"
#include "tools/data/common/files.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/decode.h"
#include "tools/data/picture/lettering.h"

namespace tessaral::tools {
namespace {

Image BuiltGlyph(int code) {
    static const Bytes font = TextToBytes(ReadTextFile(BuiltGameFolder() + "/ZIKU.16P"));
    // Glyph numbers start at 1, so glyph 1 lies at offset 0.
    return Decode(Slice(font, (Big5ToGlyphNumber(code) - 1) * kFontGlyphBytes), 16, 14, PictureForm::kMono);
}

TEST(BuiltFonts, CharactersLieWhereTheGameLooksForThem) {
    // "≒" has the place that two repeated characters are also sent to.
    for (const char* text : {"一", "，", "０", "≒", "≦", "乂"}) {
        const std::string big5 = *ToBig5(text);
        // Without the casts a byte such as 0xA4 would be negative where char is signed; 0xA4 and
        // 0x40 must give 0xA440.
        const int code = static_cast<unsigned char>(big5[0]) << 8 | static_cast<unsigned char>(big5[1]);
        // A caption is 16 rows high, and the font holds rows 1 to 14 of it.
        EXPECT_EQ(BuiltGlyph(code), Cropped(Caption(text, colour::kWhite), 0, 1, 16, 14)) << text;
    }
}

TEST(BuiltFonts, EveryCharacterHasStrokesAndRoomToThicken) {
    for (int code = 0xA440; code <= 0xF9D5; ++code) {
        const std::string big5{static_cast<char>(code >> 8), static_cast<char>(code)};
        const bool between_zones = code > 0xC67E && code < 0xC940;
        // A code that does not come back unchanged from UTF-8 is skipped, as is the gap between
        // the two zones.
        if (between_zones || ToBig5(ToUtf8(big5)) != big5) continue;
        const Image glyph = BuiltGlyph(code);
        ASSERT_NE(glyph, Image(16, 14)) << std::hex << code;
        // The leftmost column has to be clear, which is the room the strokes have to thicken.
        ASSERT_EQ(Cropped(glyph, 0, 0, 1, 14), Image(1, 14)) << std::hex << code;
    }
}

}  // namespace
}  // namespace tessaral::tools
