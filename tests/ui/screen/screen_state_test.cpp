/*
 * Checks which colours a change of season reaches on large and small screens, and that nested help
 * contexts unwind properly. The colour tests advance the season, fade to its palette and read the
 * red parts back from the colour table.
 */
#include "tests/support/ui/screen_test.h"

#include "core/records/game_state.h"
#include "framework/files/game_files.h"
#include "framework/graphics/color_mode.h"
#include "framework/graphics/palette.h"
#include "ui/screen/help_context.h"
#include "ui/screen/palettes.h"

namespace tessaral {
namespace {

int RedOf(int colour) { return GetColorTable()[kFirstColorPixel + colour].red; }

TEST_F(ScreenTest, OnTheLargeScreensTheSeasonColoursTheMapButNotTheInterface) {
    Bytes seasons;
    // Four blocks, one for each season, each with a single level throughout. The 639 bytes make
    // 213 colours of three bytes, as many as there are from 16 to 228, so level 20 shows that the
    // second block was used.
    for (const std::uint8_t level : {10, 20, 30, 40}) seasons.insert(seasons.end(), 639, level);
    ASSERT_TRUE(ReplaceFile("PAL256.JX", seasons));
    AdvanceSeason();
    FadeToSeasonPalette();
    EXPECT_EQ(RedOf(1), 3 * 16);
    EXPECT_EQ(RedOf(16), 20);
    EXPECT_EQ(RedOf(228), 20);

    FadeToBlack();
    // Neither part can be negative, so a sum of 0 proves that both are black.
    EXPECT_EQ(RedOf(15) + RedOf(228), 0);
}

class SmallScreenTest : public ScreenTest {
protected:
    SmallScreenTest() : ScreenTest(kSmallScreen) {}
};

TEST_F(SmallScreenTest, TheSeasonChangesTheLowerEightColours) {
    AdvanceSeason();
    FadeToSeasonPalette();
    // The same season change leaves this colour at 3 * 16 on the large screen.
    EXPECT_EQ(RedOf(1), 4 * 16);
    EXPECT_EQ(RedOf(15), 14 * 16);
}

TEST(HelpContext, PushesBeyondTheLimitStayPairedWithTheirPops) {
    ResetHelpContexts();
    for (int context = 2; context <= 40; ++context) PushHelpContext(context);
    // 39 contexts are pushed, but the top one stays at 29 once the stack is full. As many pops
    // must still end at 380, the context beneath them all.
    EXPECT_EQ(GetHelpContext(), 29);
    for (int context = 40; context >= 2; --context) PopHelpContext();
    EXPECT_EQ(GetHelpContext(), 380);
}

}  // namespace
}  // namespace tessaral
