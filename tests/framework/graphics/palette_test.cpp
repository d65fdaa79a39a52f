/*
 * Compares the window's palette before and after changes made through the framework. It covers the
 * component order, the entries that belong to the system, the timing of a fade and the return of
 * colours after their range was given up.
 */
#include "framework/graphics/palette.h"

#include "framework/graphics/color_mode.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

using platform::Color;

class GamePalette : public HeadlessTest {
protected:
    // A reference, so it follows the changes, while initial below is a copy made before the test
    // starts.
    const platform::Palette& shown = host.display.frame.GetPalette();
    const platform::Palette initial = shown;
};

TEST_F(GamePalette, TripletsAreBlueRedGreenFromColourZero) {
    // Sixteen entries are asked for but the table has one triplet, so entry 18 keeps its colour.
    // Colour 1 is window entry 17, and four-bit components are multiplied by 16.
    SetPaletteEntries(1, 16, Bytes{1, 15, 2});
    EXPECT_EQ(shown[17], (Color{.red = 240, .green = 32, .blue = 16}));
    EXPECT_EQ(shown[18], initial[18]);
}

TEST_F(GamePalette, TheSystemsEntriesNeverChange) {
    Bytes greys;
    for (int entry = 0; entry < platform::kPaletteSize; ++entry) greys.insert(greys.end(), kBytesPerTriplet, entry);
    const ScopedColorMode mode(ColorMode::k256Colors);
    SetPaletteComponentWidth(ComponentWidth::k8Bits);
    SetPaletteEntries(0, 256, greys);
    // Windows reserves the first and last ten entries, which leaves 10 to 245 for the game.
    for (const int entry : {9, 246}) EXPECT_EQ(shown[entry], initial[entry]);
    for (const std::uint8_t entry : {10, 245}) EXPECT_EQ(shown[entry], (Color{entry, entry, entry}));
}

TEST_F(GamePalette, AFadeOfTooManyEntriesPassesHalfWayAndEndsOnTheTarget) {
    SetPaletteComponentWidth(ComponentWidth::k8Bits);
    Color half_way;
    input.After(std::chrono::milliseconds(25), [&] { half_way = shown[31]; });
    // Two steps of three units last 100 ms. At 25 ms the first step is showing: (255 + 55) / 2 =
    // 155.
    const auto time = TimeOf([] { FadePaletteToTable(0, 255, Bytes(255 * kBytesPerTriplet, 55), 2, 3); });
    EXPECT_EQ(time.count(), 100);
    EXPECT_EQ(half_way, (Color{155, 155, 155}));
    EXPECT_EQ(shown[245], (Color{55, 55, 55}));
    EXPECT_EQ(shown[246], initial[246]);
}

TEST_F(GamePalette, ColoursComeBackAfterTheirEntriesWereGivenUp) {
    const ScopedColorMode mode(ColorMode::k256Colors);
    // An empty range hands back the entries, yet their colours must be remembered for the next
    // call.
    SetPaletteRange(0, 0);
    EXPECT_NE(shown, initial);
    SetPaletteRange(0, 256);
    EXPECT_EQ(shown, initial);
}

}  // namespace
}  // namespace tessaral
