/*
 * Draws text, patterns, images and portraits and then reads the screen's pixels, mostly by
 * counting those of one colour. The shared context starts at {40, 21}, so what is drawn at its {0,
 * 0} is looked for there. The canvas tests draw into a buffer that reaches the screen at Flush,
 * and the portrait test swaps the file underneath to see which portraits come from the cache.
 * BeginFreshRun resets drawing state that outlives a single call.
 */
#include "framework/base/run_state.h"
#include "framework/files/game_files.h"
#include "framework/images/image_forms.h"
#include "framework/text/big5.h"
#include "tests/support/ui/screen_test.h"
#include "ui/drawing/context_text_port.h"
#include "ui/drawing/offscreen_canvas.h"
#include "ui/drawing/portraits.h"
#include "ui/drawing/trigonometry.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

class DrawingTest : public ScreenTest {
protected:
    // The rectangle is in screen coordinates, and its right and bottom edges are not counted.
    static int CountColour(const Rect& rect, int colour) {
        int count = 0;
        for (int y = rect.y; y < rect.Bottom(); ++y) {
            for (int x = rect.x; x < rect.Right(); ++x) count += ColourAt({x, y}) == colour ? 1 : 0;
        }
        return count;
    }

    static Bytes SolidImage(Point size, int colour, int planes = kPlanesOf16Colors) {
        return ColorsToPlanarImage(Bytes(size.x * size.y, colour), size, planes);
    }

    DrawContext context{{40, 21, 200, 100}};
};

TEST_F(DrawingTest, EscapesTakeNoRoomAndThePenStaysWhereTheTextEnded) {
    // The three letters are 8 wide each and the escapes take no room, so the pen goes from 8 to
    // 32. The wide character printed next brings it to 48.
    const auto time = TimeOf([&] { context.PrintAt({8, 0}, "AB%sC%s", kTextPause, ColourEscape(colour::kRed)); });
    context.PrintAtPen("%s國%s"_big5, kHalftoneOn, kHalftoneOff);
    EXPECT_EQ(context.Pen(), (Point{48, 0}));
    EXPECT_GE(time, 1100ms);

    context.DrawTextAtPen("國"_big5);
    // The two characters start at 32 and 48 in the context, which is 72 and 88 on the screen.
    const int greyed = CountColour({72, 21, 16, 16}, colour::kWhite);
    const int plain = CountColour({88, 21, 16, 16}, colour::kWhite);
    // Halftone drops about half of the pixels. The exact number depends on the shape of the
    // character, hence the tolerance.
    EXPECT_NEAR(greyed, plain / 2, plain / 6);
}

TEST_F(DrawingTest, AFreshRunForgetsAnEscapeThatATextLeftOpen) {
    const auto drawn_pixels = [&] {
        context.Clear(colour::kBlack);
        context.DrawTextAt({0, 0}, "國"_big5);
        return CountColour({40, 21, 16, 16}, colour::kWhite);
    };
    BeginFreshRun();
    const int plain = drawn_pixels();
    // The first text turns halftone on without turning it off, and the other two break off after
    // the escape byte or the letter behind it.
    for (const std::string_view left_open : {kHalftoneOn, "\032"sv, "\032A"sv}) {
        context.DrawTextAt({0, 0}, left_open);
        BeginFreshRun();
        // The length labels a failure because the texts themselves are not printable.
        EXPECT_EQ(drawn_pixels(), plain) << left_open.size();
    }
}

TEST_F(DrawingTest, AFreshRunGivesTheMainContextItsFirstTextColoursAndSpacing) {
    const auto draw_two_lines = [] {
        DrawContext& main = GetMainContext();
        main.Clear(colour::kBlack);
        main.DrawTextAt({0, 0}, "國\n國"_big5);
        return main.Pen();
    };
    BeginFreshRun();
    const Point first_end = draw_two_lines();
    const int plain = CountColour({0, 0, 16, 16}, colour::kWhite);

    // Each setting here would change the second drawing if it outlived the fresh run: the colours
    // change the count, and the spacing changes where the pen ends.
    GetMainContext().SetTextColours(colour::kRed, colour::kBlue);
    GetMainContext().SetLineSpacing(40);
    GetMainContext().SetClip(GetGameArea());
    BeginFreshRun();
    EXPECT_EQ(draw_two_lines(), first_end);
    EXPECT_EQ(CountColour({0, 0, 16, 16}, colour::kWhite), plain);
}

TEST_F(DrawingTest, PatternsStartAtTheirRectangleAndTexturesAtTheContext) {
    constexpr auto kStripes = PlanarFromGrid<8, 3>({"AAAAAAAA", "BBBBBBBB", "CCCCCCCC"});
    // The pattern is 3 rows high and 4 and 8 are no multiples of 3. Counted from the context, the
    // rectangle at 4 would start with row 4 % 3 = 1 instead of row 0.
    for (const int y : {0, 4, 8}) {
        context.FillPatternRect({0, y, 8, 4}, kStripes);
        EXPECT_EQ(ColourAt({40, 21 + y}), colour::kRed);
        EXPECT_EQ(ColourAt({40, 22 + y}), colour::kTan);
    }

    context.FillTiledBackground(context.Bounds());
    const Bytes whole = ScreenPixels();
    context.FillRect({5, 3, 150, 70}, colour::kRed);
    // The rectangle reaches past the context and is clipped to it. The repainted part must join
    // the texture around it, so the tiles cannot start at the rectangle.
    context.FillTiledBackground({5, 3, 300, 170});
    EXPECT_EQ(ScreenPixels(), whole);
}

TEST_F(DrawingTest, EightColourImagesTakeEitherHalfOfTheColours) {
    const Bytes image = SolidImage({8, 8}, 3, kPlanesOf8Colors);
    context.BlitImage8({0, 0, 8, 8}, image, DrawOperation::kTransparent);
    context.BlitImage8({8, 0, 8, 8}, image, DrawOperation::kTransparent, ColourHalf::kLower);
    // Three planes give colours 0 to 7. The default adds 8, so 3 becomes 11, and the lower half
    // leaves it at 3.
    EXPECT_EQ(ColourAt({40, 21}), 11);
    EXPECT_EQ(ColourAt({48, 21}), 3);
}

TEST_F(DrawingTest, CanvasErasesTheLastFrameAndKeepsItsPace) {
    PaintBackdrop();
    const Bytes backdrop = ScreenPixels();
    OffscreenCanvas canvas({64, 30, 96, 44});
    canvas.SetFrameInterval(8);
    const Bytes sprite = SolidImage({16, 16}, colour::kRed);

    canvas.DrawImage({8, 35, 16, 16}, sprite);
    canvas.Print("%u", 88);
    // Drawing alone must not touch the screen before the flush.
    EXPECT_EQ(ScreenPixels(), backdrop);
    canvas.Flush();
    // The canvas is 44 high and the image starts at 35, so 9 of its 16 rows are inside.
    EXPECT_EQ(CountColour(GetGameArea(), colour::kRed), 16 * 9);
    EXPECT_GT(CountColour({64, 30, 16, 16}, colour::kWhite), 0);

    canvas.DrawImage({16, 20, 16, 16}, sprite);
    const Ticks first_flush = GetTicks();
    canvas.Flush();
    EXPECT_EQ(GetTicks(), first_flush + 3);
    // The full 256 pixels show the new image alone; the 144 of the last frame have been erased.
    EXPECT_EQ(CountColour(GetGameArea(), colour::kRed), 16 * 16);

    // Nothing was drawn since the last flush, so this frame is empty and the backdrop comes back.
    canvas.Flush();
    EXPECT_EQ(ScreenPixels(), backdrop);
}

TEST_F(DrawingTest, PortraitsStayCachedUntilPushedOutAndFailedReadsAreBlank) {
    const auto fill_file = [](int portraits, int byte) {
        ASSERT_TRUE(ReplaceFile("KAODATA.JX", Bytes(portraits * 1920, byte)));
    };
    fill_file(40, 1);
    for (int portrait = 0; portrait < 32; ++portrait) LoadPortrait(PersonId{portrait});
    // The file holds 40 portraits, so number 50 cannot be read and comes out blank.
    EXPECT_EQ(LoadPortrait(PersonId{50})[0], 0);

    fill_file(60, 2);
    // The cached portrait still has the old byte. Reading it also makes it the latest used, so
    // portrait 1 is now the oldest.
    EXPECT_EQ(LoadPortrait(PersonId{0})[0], 1);
    // The blank result was not kept, so this reads the new file, and the portrait takes the place
    // of number 1.
    EXPECT_EQ(LoadPortrait(PersonId{50})[0], 2);
    EXPECT_EQ(LoadPortrait(PersonId{0})[0], 1);
    EXPECT_EQ(LoadPortrait(PersonId{1})[0], 2);
}

TEST(Trigonometry, RoundsTowardZeroInEveryQuadrant) {
    EXPECT_EQ(SinScaled(100, 30), 50);
    EXPECT_EQ(SinScaled(100, -30), -50);
    EXPECT_EQ(SinScaled(100, 210), -50);
    EXPECT_EQ(SinScaled(100, 390), 50);
    // The exact value is -70.7, which rounding down would turn into -71.
    EXPECT_EQ(SinScaled(100, -45), -70);
    EXPECT_EQ(SinScaled(65535, 90), 65535);
    EXPECT_EQ(PointOnCircle(64, 90), (Point{0, 64}));
}

}  // namespace
}  // namespace tessaral
