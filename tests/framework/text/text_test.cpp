/*
 * Follows text from its bytes to the screen: glyph numbers, the font file, control bytes and
 * escapes, user-defined glyphs, and the wrapping and measuring of lines. Printing goes either to a
 * recording port, which shows where each glyph would land, or to the real surface, where pixels
 * are compared. Cursor, colours and glyph style are state shared between calls, so the order of
 * calls within a test matters.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "framework/files/game_files.h"
#include "framework/graphics/color_mode.h"
#include "framework/graphics/surface.h"
#include "framework/text/big5.h"
#include "framework/text/glyph_number.h"
#include "framework/text/text_layout.h"
#include "framework/text/text_renderer.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Notes x, y, code and colour of every glyph.
struct RecordingPort : TextPort {
    void DrawGlyph(Point position, int code) override {
        glyphs.emplace_back(position.x, position.y, code, GetTextColors().foreground);
    }

    std::vector<std::tuple<int, int, int, int>> glyphs;
};

class Text : public HeadlessTest {
protected:
    // The colours live outside the port, so each test starts from the default ones, whose
    // foreground is 15.
    Text() { SetTextColors({}); }
    ~Text() override { CloseFontFile(); }

    RecordingPort port;
};

TEST(GlyphNumber, FollowsTheLayoutOfTheFontFile) {
    // Numbers mostly rise with the codes, but A1F6 and A1F7 are swapped, and ACFE jumps to 2521
    // while AD40 goes on from ACFD with 2097. Two codes may share one glyph, as C94A and DDFC do.
    const std::pair<int, int> cases[] = {
        {0xA140, 1},    {0xA1F6, 150},  {0xA1F7, 149},  {0xA3C0, 376},   {0xA3E1, 409},
        {0xA440, 685},  {0xACFD, 2096}, {0xACFE, 2521}, {0xAD40, 2097},  {0xC6A1, 6086},
        {0xC940, 6087}, {0xC94A, 123},  {0xDDFC, 123},  {0xF9D5, 13736}, {0xF9D6, kNoGlyphNumber},
    };
    for (const auto& [code, number] : cases) EXPECT_EQ(Big5ToGlyphNumber(code), number) << std::hex << code;
}

TEST_F(Text, ControlBytesMoveTheCursor) {
    // The a ends at x = 64, and the tab goes on to the next multiple of 64, which is 128. Both
    // line feed and carriage return go back to the starting x of 56, not to 0; the line feed also
    // moves down 20.
    SetTextPosition({56, 5});
    PrintChars(
        "a\tb\n\xA4\x40"
        "c\rd",
        port);
    EXPECT_THAT(port.glyphs,
                ElementsAre(FieldsAre(56, 5, 'a', 15), FieldsAre(128, 5, 'b', 15), FieldsAre(56, 25, 0xA440, 15),
                            FieldsAre(72, 25, 'c', 15), FieldsAre(56, 25, 'd', 15)));
    // The limit of 3 admits a, b and the tab. The result counts columns, and the tab fills up to
    // column 8.
    EXPECT_EQ(PrintChars("ab\tcd", port, 3), 8);
}

TEST_F(Text, AnEscapeWaitsForItsLetterEvenAcrossCalls) {
    // None of these three letters belongs to an escape, so they are swallowed and the escape stays
    // open until the C of the next call.
    PrintChars("\x1BXyz", port);
    PrintChars(
        "C4a\x1B"
        "Bf\x1BM0",
        port);
    EXPECT_THAT(port.glyphs, ElementsAre(FieldsAre(0, 0, 'a', 4)));
    EXPECT_THAT(GetTextColors(), FieldsAre(4, 15, DrawOperation::kCopy));
}

TEST_F(Text, GlyphsComeFromTheFontFileAndAreBlankWhereItFails) {
    // The file holds one whole glyph and two bytes of the next, so A141 is cut short and must load
    // as blank.
    Bytes font(kFontGlyphBytes + 2, 0xFF);
    font[0] = 0x00;
    font[1] = 0x80;
    ReplaceFile("A:ZIKU.16P", font);
    EXPECT_FALSE(OpenFontFile());
    for (const int code : {0xA141, 0xA100, 0xFEFE}) EXPECT_EQ(LoadBig5Glyph(code), GlyphCell{});

    SetGlyphStyle(GlyphStyle::kBold);
    SetTextColors({.foreground = 3});
    const long presents = host.display.present_count;
    // The glyph's first row is 0x0080, a single dot at x = 8, which bold widens to x = 7. That row
    // lands at y = 1, below an empty line.
    PrintChars("\xA1\x40\xA1\x40");
    // The screen is presented once for the call, not once for each glyph.
    EXPECT_EQ(host.display.present_count, presents + 1);
    for (int x = 0; x < kWideGlyphWidth; ++x) {
        EXPECT_EQ(GetSurfacePixel({x, 0}), PixelOf16Color(0));
        EXPECT_EQ(GetSurfacePixel({x, 1}), PixelOf16Color(x == 7 || x == 8 ? 3 : 0));
    }
}

TEST(UserGlyphs, OnlyUserCodesHaveASlot) {
    const GlyphCell cell{1, 2, 3};
    // The slots run over two ranges of codes; setting 767F or 7821 must be ignored and not spill
    // into a neighbouring slot.
    for (const int code : {0x7621, 0x777E, 0x767F, 0x7821}) SetUserGlyph(code, cell);
    for (const int code : {0x7621, 0x777E}) EXPECT_EQ(GetGlyphBitmap(code), cell);
    for (const int code : {0x767F, 0x7721, 0x7821}) EXPECT_EQ(GetGlyphBitmap(code), GlyphCell{});
}

TEST(TextLayout, WrapsBetweenCharactersAndDropsEscapes) {
    EXPECT_THAT(WrapText("abcdefghijkl", 10), FieldsAre("abcdefghij\nkl", 2));
    // The a and the first wide character fill 3 of the 4 columns, and a wide character is never
    // split, so the next one moves down.
    EXPECT_THAT(WrapText("a天下\n太平"_big5, 4), FieldsAre("a天\n下\n太平"_big5, 3));
    EXPECT_THAT(WrapText("a\x1B"
                         "C4b\x1AWc",
                         10),
                FieldsAre("abc", 1));
    // An escape without its letter and a lead byte without its second byte are dropped at the end
    // of the text.
    for (const char* cut_short : {"a\x1B", "a\xA4"}) EXPECT_THAT(WrapText(cut_short, 10), FieldsAre("a", 1));
}

TEST(TextLayout, MeasuresTheLongestLine) {
    EXPECT_THAT(MeasureText("ab\r\ncde"), FieldsAre(3, 2));
    // A line feed at the very end does not open another line.
    EXPECT_THAT(MeasureText("ab\n"), FieldsAre(2, 1));
    EXPECT_THAT(MeasureText("\x1B"
                            "C4ab\x1AWc\x1B"),
                FieldsAre(3, 1));
}

}  // namespace
}  // namespace tessaral
