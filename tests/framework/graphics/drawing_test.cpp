/*
 * Draws through the framework and compares the pixels that arrive in the headless window. The
 * drawing colours, clip, origin and colour mode are shared state that later calls depend on, so
 * the tests set them first and then draw. Shown turns an area of the window into text, with rows
 * separated by blanks, which makes the expected pictures readable in place. Fill prepares a
 * background and replaces the current colours and operation while doing so.
 */
#include <string>

#include "framework/graphics/color_mode.h"
#include "framework/graphics/draw_images.h"
#include "framework/graphics/draw_shapes.h"
#include "framework/graphics/draw_state.h"
#include "framework/graphics/surface.h"
#include "framework/images/image_forms.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

using Drawing = HeadlessTest;

/// What the window shows: a digit for each of the 16 colours, '.' for colour 0, and blanks between the rows.
std::string Shown(const platform::HeadlessHost& host, const Rect& area) {
    std::string text;
    for (int y = area.y; y < area.Bottom(); ++y) {
        if (y > area.y) text += ' ';
        for (int x = area.x; x < area.Right(); ++x) {
            const int pixel = host.display.frame.IndexAt(x, y);
            // An index that PixelOf16Color would change is outside the 16 colours and shows as
            // '?'.
            text += pixel == PixelOf16Color(pixel) ? ".123456789abcdef"[pixel & kColorBits] : '?';
        }
    }
    return text;
}

void Fill(const Rect& area, int color, DrawOperation operation = DrawOperation::kCopy) {
    SetDrawColors(operation, color);
    FillBoxRect(RectToCorners(area));
}

TEST_F(Drawing, NestedBatchesReachTheWindowOnceAsTheirUnion) {
    const long presents = host.display.present_count;
    // An unlock without a lock must not upset the count, or the batches below would present too
    // early.
    UnlockScreenUpdate();
    {
        const ScreenUpdateBatch outer;
        Fill({10, 10, 5, 5}, 1);
        const ScreenUpdateBatch inner;
        Fill({0, 0, 5, 5}, 1);
        EXPECT_EQ(host.display.present_count, presents);
    }
    // The inner batch ends first and presents nothing. The end of the outer one presents the
    // smallest rectangle around both boxes.
    EXPECT_EQ(host.display.present_count, presents + 1);
    EXPECT_EQ(host.display.last_presented, (platform::Rect{0, 0, 15, 15}));

    // With an empty clip nothing is drawn, so nothing is presented either.
    SetClipRect({});
    Fill({0, 0, 5, 5}, 2);
    EXPECT_EQ(host.display.present_count, presents + 1);
}

TEST_F(Drawing, DashesStartAtTheFirstVisiblePixel) {
    Fill({0, 0, 12, 3}, 9);
    SetClipRect({1, 0, 10, 3});
    int y = 0;
    for (const auto operation : {DrawOperation::kCopy, DrawOperation::kTransparent, DrawOperation::kInverse}) {
        SetDrawColors(operation, 1, 2);
        // The line is given from right to left, yet the dashes count from column 1, the leftmost
        // visible one: four on, four off, two on. Clear bits get the second colour, stay as they
        // were, or swap colours with the set bits, depending on the operation.
        DrawLine({40, y}, {-3, y}, 0xF0F0);
        ++y;
    }
    EXPECT_EQ(Shown(host, {0, 0, 12, 3}), "911112222119 911119999119 922221111229");
}

TEST_F(Drawing, ClippingChangesNeitherASlopeNorAnOutline) {
    SetClipRect({2, 0, 20, 20});
    SetDrawColors(DrawOperation::kCopy, 1);
    // Columns 0 and 1 belong to row 0 and are clipped. Starting the slope afresh at column 2 would
    // put the steps elsewhere.
    DrawLine({6, 2}, {0, 0});
    EXPECT_EQ(Shown(host, {0, 0, 7, 3}), "....... ..111.. .....11");

    SetDrawOrigin({0, 10});
    // The corners come in reverse order. The left side at column 0 is clipped away and no new side
    // appears at the clip's edge.
    DrawRectOutline({4, 2, 0, 0});
    EXPECT_EQ(Shown(host, {0, 10, 6, 3}), "..111. ....1. ..111.");
}

TEST_F(Drawing, OperationsCombineColours) {
    // By number: 1 is exclusive or (3 ^ 5 = 6), 2 is and (1), 3 is or (7). An operation of -1
    // leaves the screen as it was.
    const std::pair<int, char> results_of_3_on_5[] = {{0, '3'}, {1, '6'}, {2, '1'}, {3, '7'}, {4, '3'}, {-1, '5'}};
    for (const auto& [operation, color] : results_of_3_on_5) {
        Fill({0, 0, 12, 2}, 5);
        Fill({0, 0, 11, 1}, 3, static_cast<DrawOperation>(operation));
        // Two pixels share a byte, so eleven need six bytes. The unused twelfth must not reach the
        // screen, where the 5 stays.
        DrawPackedImage({0, 1, 11, 1}, Bytes(6, 0x33));
        const std::string row = std::string(11, color) + '5';
        EXPECT_EQ(Shown(host, {0, 0, 12, 2}), row + ' ' + row) << operation;
    }
}

TEST_F(Drawing, PatternRowsFollowTheSurfaceAndColumnsTheBox) {
    // Two rows of four planes. Planes 0 and 1 of the first row alternate, giving 1212, and plane 2
    // of the second gives 4s. Surface row 1 takes pattern row 1, so the 4s come first.
    SetPortFillPattern(Bytes{0xAA, 0x55, 0, 0, 0, 0, 0xFF, 0}, 2);
    DrawBox({1, 1, 10, 2}, BoxType::kPatternFilled);
    EXPECT_EQ(Shown(host, {0, 1, 12, 2}), ".4444444444. .1212121212.");
}

TEST_F(Drawing, ImagesAreClippedToTheSurfaceAndToTheirBuffer) {
    const Bytes two_rows =
        ColorsToPlanarImage(Bytes{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 0, 10}, {10, 2});
    Fill({0, 0, 8, 2}, 15);
    SetDrawColors(DrawOperation::kTransparent, 0);
    // The height of 500 is far more than the buffer holds, so drawing has to stop after two rows.
    // The first of them lies above the surface, and colour 0 lets the 15 show through.
    DrawPlanarImage({-3, -1, 10, 500}, two_rows);
    EXPECT_EQ(Shown(host, {0, 0, 8, 2}), "45678faf ffffffff");
}

TEST_F(Drawing, AnOverlayLiftsEightColourImagesToTheUpperColours) {
    const ScopedColorMode mode(ColorMode::k8Colors);
    const Bytes image = ColorsToPlanarImage(Bytes{0, 1, 2, 7}, {4, 1}, kPlanesOf8Colors);
    DrawPlanarImage({0, 0, 4, 1}, image);
    // The overlay supplies the fourth plane, one bit a pixel: 1101 adds 8 to the first, second and
    // fourth pixel.
    DrawPlanarImage({0, 1, 4, 1}, image, 0b1101'0000);
    SetDrawColors(DrawOperation::kTransparent, 0);
    // Transparency is judged before the lifting, so colour 0 stays unpainted instead of becoming
    // 8.
    DrawPlanarImage({0, 2, 4, 1}, image, kUpperColorsOverlay);
    EXPECT_EQ(Shown(host, {0, 0, 4, 3}), ".127 892f .9af");
}

TEST_F(Drawing, TransparentBitmapsCanBeOfColourZero) {
    Fill({0, 0, 4, 2}, 9);
    SetTextColorsRaw(DrawOperation::kTransparent, 0, 2);
    DrawMonoBitmap({0, 0, 3, 1}, Bytes{0xA0});
    // In the inverse operation set bits get the second colour and clear bits the first.
    SetTextColorsRaw(DrawOperation::kInverse, 1, 2);
    DrawMonoBitmap({0, 1, 3, 1}, Bytes{0xA0});
    EXPECT_EQ(Shown(host, {0, 0, 4, 2}), ".9.9 2129");
}

TEST_F(Drawing, SwappingTwiceRestoresScreenAndImageEvenOverTheEdge) {
    for (const ColorMode color_mode : {ColorMode::k16Colors, ColorMode::k256Colors}) {
        const ScopedColorMode mode(color_mode);
        Fill({0, 0, 4, 1}, PixelOf16Color(9));
        const bool packed = color_mode == ColorMode::k16Colors;
        const Bytes picture = packed ? Bytes{0x12, 0x30} : Bytes{0x11, 0x12, 0x13};
        Bytes buffer = picture;
        // The image's first column is off the screen, so just 2 and 3 are exchanged. The 1 must
        // stay in the buffer for the second swap to restore everything.
        SwapScreenRect({-1, 0, 3, 1}, buffer);
        EXPECT_EQ(Shown(host, {0, 0, 4, 1}), "2399");
        SwapScreenRect({-1, 0, 3, 1}, buffer);
        EXPECT_EQ(Shown(host, {0, 0, 4, 1}), "9999");
        EXPECT_EQ(buffer, picture);
    }
}

TEST_F(Drawing, SavingIgnoresTheClip) {
    DrawPackedImage({0, 0, 4, 1}, Bytes{0x12, 0x3F});
    SetClipRect({0, 0, 1, 1});
    Bytes saved(PlanarImageBytes({4, 1}));
    SaveRectPlanar({0, 0, 4, 1}, saved);
    EXPECT_EQ(PlanarImageToColors(saved, {4, 1}), (Bytes{1, 2, 3, 15}));
}

TEST_F(Drawing, OverlappingCopiesWorkInBothDirections) {
    DrawPackedImage({0, 0, 2, 3}, Bytes{0x12, 0x34, 0x56});
    // Source and target share pixels, so they must be read before they are overwritten. The way
    // back needs the opposite order.
    CopySurfaceRect({0, 0, 2, 3}, {1, 1});
    EXPECT_EQ(Shown(host, {0, 0, 3, 4}), "12. 312 534 .56");
    CopySurfaceRect({0, 0, 3, 4}, {-1, -1});
    EXPECT_EQ(Shown(host, {0, 0, 2, 3}), "12 34 56");
}

}  // namespace
}  // namespace tessaral
