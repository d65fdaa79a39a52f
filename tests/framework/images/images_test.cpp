/*
 * Checks the picture formats in memory, without a window: conversion between colours and planes,
 * the line decoder, clipped copying and the masked block operations. In the planar form a group of
 * eight pixels is four bytes, one for each plane. The helpers translate between that form and
 * strings with one hexadecimal digit a pixel, so that inputs and results can be compared by eye.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/images/compressed_image.h"
#include "framework/images/image_forms.h"
#include "framework/images/planar_blit.h"
#include "framework/images/plane_block.h"

namespace tessaral {
namespace {

constexpr std::string_view kColorDigits = "0123456789abcdef";

std::string Digits(ByteSpan pixels) {
    std::string digits;
    for (const std::uint8_t pixel : pixels) digits += kColorDigits[pixel % 16];
    return digits;
}

/// A planar image from one digit a pixel. Its rows being whole groups, where they break makes no difference.
Bytes Planar(const std::string& digits) {
    Bytes colors;
    for (const char digit : digits) colors.push_back(kColorDigits.find(digit));
    return ColorsToPlanarImage(colors, {static_cast<int>(colors.size()), 1});
}

std::string PlanarDigits(ByteSpan planar) {
    // Four bytes hold eight pixels, hence two pixels for each byte.
    return Digits(PlanarImageToColors(planar, {static_cast<int>(planar.size()) * 2, 1}));
}

std::string Group(char digit) { return std::string(kPixelsPerGroup, digit); }

TEST(ImageForms, PlaneZeroComesFirstAndTheHighBitIsLeftmost) {
    const Bytes colors{1, 2, 4, 8, 0, 0, 0, 15, 3};
    // Pixels 0 and 7 have bit 0 set, so plane 0 starts with 0x81. The ninth pixel opens a second
    // group, padded with clear bits.
    const Bytes planar{0x81, 0x41, 0x21, 0x11, 0x80, 0x80, 0, 0};
    EXPECT_EQ(ColorsToPlanarImage(colors, {9, 1}), planar);
    EXPECT_EQ(PlanarImageToColors(planar, {9, 1}), colors);
    // Without the fourth plane, colour 8 reads as 0.
    EXPECT_EQ(Digits(PlanarImageToColors(planar, {4, 1}, kPlanesOf8Colors)), "1240");
}

TEST(CompressedImage, DecodesLiteralsAndBothKindsOfCopy) {
    // Two literal bytes make four pixels, a nibble for each plane with plane 3 first. F, 0, 0, F
    // gives colour 9, stored as 0x19.
    EXPECT_EQ(DecodeImage16Lines({4, 1}, Bytes{0, 0xF0, 0x0F}), Bytes(4, 0x19));
    // Flags are taken from the lowest bit up: first a literal, then a copy. The copy repeats the
    // four pixels just decoded, and the line is cut at 14.
    EXPECT_EQ(Digits(DecodeImage16Lines({14, 1}, Bytes{0b10, 0x12, 0x34, 0x02})), "016a016a016a01");
    // The third line is a copy from two lines above it.
    EXPECT_EQ(Digits(DecodeImage16Lines({3, 3}, Bytes{0b100, 0x80, 0, 0xF0, 0x0F, 0xA0})), "800999800");

    // A flag byte serves eight items. The ninth literal therefore needs another flag byte, the 0
    // added in front of its two bytes.
    Bytes nine_literals(1 + 8 * 2);
    for (const int byte : {0, 0xFF, 0xFF}) nine_literals.push_back(byte);
    EXPECT_EQ(Digits(DecodeImage16Lines({1, 9}, nine_literals)), "00000000f");
}

TEST(CompressedImage, StopsAtTheDamagedLine) {
    const Bytes damaged[] = {
        {0b00, 0xFF, 0xFF, 0x12},  // Ends early.
        {0b10, 0xFF, 0xFF, 0x81},  // Runs past the end of the line.
        {0b10, 0xFF, 0xFF, 0xA0},  // Copies from above the picture.
        {0b10, 0xFF, 0xFF, 0x00},  // Copies from before the line.
    };
    // The first line was decoded before the damage and is kept, and the result ends there.
    for (const Bytes& stream : damaged) EXPECT_EQ(Digits(DecodeImage16Lines({4, 2}, stream)), "ffff");
}

TEST(PlanarBlit, ClipsOnEverySide) {
    const Bytes image = Planar(Group('1') + Group('2') + Group('3') + Group('4'));
    // Drawing moves in whole groups. At x = 15 the image starts in the second group. At -4 twelve
    // pixels remain visible, enough for one group, and at -9 just seven, enough for none.
    const std::pair<Point, std::string> cases[] = {
        {{0, 0}, "1234"},  {{-8, 0}, "2949"}, {{15, -1}, "9399"}, {{0, 1}, "9912"},
        {{16, 0}, "9999"}, {{-9, 0}, "9999"}, {{-4, 0}, "1939"},  {{0, -2}, "9999"},
    };
    for (const auto& [position, groups] : cases) {
        Bytes buffer = Planar(std::string(32, '9'));
        BlitPlanarClipped({buffer, {16, 2}}, RectFromPoints(position, {16, 2}), image, BlitMode::kOpaque);
        std::string expected;
        for (const char digit : groups) expected += Group(digit);
        EXPECT_EQ(PlanarDigits(buffer), expected) << position.x << ", " << position.y;
    }

    Bytes cut(8);
    // The second requested row lies below the image and comes out as zeros.
    CopyPlanarRectBack(image, {16, 2}, {8, 1, 8, 2}, cut);
    EXPECT_EQ(PlanarDigits(cut), Group('4') + Group('0'));
}

TEST(PlanarBlit, MasksKeepWhatLiesBelow) {
    Bytes buffer = Planar(Group('9'));
    const BlitTarget target{buffer, {8, 1}};
    const Rect place{0, 0, 8, 1};
    // Three masks touch one pixel each: the second becomes 6, the third is painted 5 and the
    // fourth is erased to 0.
    BlitPlanarClipped(target, place, Planar("06000000"), BlitMode::kTransparent);
    DrawMonoToPlanesClipped(target, place, Bytes{0x20}, MonoOperation::kPaint, 5);
    DrawMonoToPlanesClipped(target, place, Bytes{0x10}, MonoOperation::kErase);
    EXPECT_EQ(PlanarDigits(buffer), "96509999");
    DrawMonoToPlanesClipped(target, place, Bytes{0x0F}, MonoOperation::kOpaque);
    EXPECT_EQ(PlanarDigits(buffer), "0000ffff");

    Bytes rows(16);
    // Each pattern group serves one whole row of 16 pixels: the first row's set bits get colour 1,
    // the second's colour 2.
    PatternFillGlyph16(Planar(Group('1') + Group('2')), Bytes{0x80, 0x01, 0x80, 0x01}, rows);
    EXPECT_EQ(PlanarDigits(rows), "10000000000000012000000000000002");

    Bytes pixels(16 * 32, 0x19);
    ConvertPlanarToPixels(Planar(Group('0') + "30000004"), Half::kRight, pixels);
    // The second row of 16 pixels. Its left half isn't touched, and in the right half colour 0
    // leaves the old pixels.
    EXPECT_EQ(Digits(Slice(pixels, 16, 16)), "9999999939999994");
}

TEST(PlanarBlit, MirrorsAndShiftsAcrossGroups) {
    EXPECT_EQ(PlanarDigits(MirrorPlanarRows(Planar("0123456789abcdef"), 16)), "fedcba9876543210");

    const std::string row = "123456789abcdef0123456789abcdef7";
    // Rows grow by one group to hold the shift: 3 + 32 + 5 = 40 pixels.
    const std::string shifted_row = "000" + row + "00000";
    EXPECT_EQ(PlanarDigits(ShiftPlanarRows(Planar(row + row), 3)).substr(0, 80), shifted_row + shifted_row);
}

TEST(PlanarBlit, CutsStripsAndClipsOneBitImages) {
    const std::string blank(32, '0');
    const std::string wanted = "0123456789abcdeffedcba9876543210";
    const Bytes image = Planar("11111111" + blank + "22222222" + wanted + "33333333" + blank);
    Bytes strip(32, 0xFF);
    // Rows are 20 bytes long. The strip starts 4 bytes in, which skips the digits at the left, and
    // takes two rows from row 1 on.
    CopyPlanarStripRows(image, 20, 4, 1, 2, strip);
    EXPECT_EQ(PlanarDigits(strip), wanted + blank);

    Bytes buffer(4, 9);
    // One column byte and one row are cut off, so the last byte, 4, is all that is left to draw.
    BlitMonoClipped({buffer, {16, 2}}, {-8, -1, 16, 2}, Bytes{1, 2, 3, 4});
    EXPECT_EQ(buffer, (Bytes{4, 9, 9, 9}));
}

TEST(PlaneBlock, IsPaintedHighlightedShadedAndCopiedToASheet) {
    const auto paint = [](PlaneBlock& block, int color, std::uint8_t pixels) {
        PaintMaskInColour(color, Bytes(kBlockPlaneBytes, pixels), block);
    };
    PlaneBlock below{};
    PlaneBlock above{};
    paint(below, 2, 0xFF);
    paint(above, 8, 0xF0);
    paint(above, 9, 0x30);
    // Colour 0 lets the block below show, 8 arrives as 15 and 9 stays, which makes each row
    // ff992222 twice over.
    BlitPlanesMaskedRecolour(above, below);
    // Clears every other pixel. Rows 0 and 3 keep the even columns, rows 1 and 2 the odd ones.
    ShadeCheckerboard16(below);

    Bytes sheet(2 * 256);
    DrawGlyphToPlanes(below, 3, sheet);
    // The sheet is two cells wide with 16 bytes a row. Cell 3 is at the lower right, so it starts
    // after 256 bytes and 8 bytes into the row.
    const auto row_of_cell = [&sheet](int row) { return PlanarDigits(Slice(sheet, 256 + row * 16 + 8, 8)); };
    EXPECT_EQ(row_of_cell(0), "f0902020f0902020");
    EXPECT_EQ(row_of_cell(1), "0f0902020f090202");
    EXPECT_EQ(row_of_cell(2), row_of_cell(1));
    EXPECT_EQ(row_of_cell(3), row_of_cell(0));
}

}  // namespace
}  // namespace tessaral
