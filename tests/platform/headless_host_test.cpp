/*
 * Checks the headless platform on which these test programs run: scripted input, waits, the
 * presented frame and the registry text. A script is queued on `input` first and plays while the
 * code under test waits, so a test must set up its script or `on_wait` hook before the waiting
 * call. Time is read from `input.Now()`, and `time_limit` is a point on that same clock. The
 * registry test needs no fixture and works on text alone.
 */
#include "tests/support/headless_test.h"

#include <gmock/gmock.h>

#include "framework/input/keys.h"
#include "framework/timing/waits.h"
#include "platform/game_folder.h"

namespace tessaral::platform {
namespace {

using namespace std::chrono_literals;
using Headless = HeadlessTest;

TEST_F(Headless, PausesSwallowNoStepOfTheScript) {
    input.Type("a").Then([this] { input.Type("b"); }).Linger(2s).Type("c");
    // The key ends the wait but is not used up by it, as the next line still takes the 'a'.
    EXPECT_FALSE(WaitStepsOrInput(10));
    EXPECT_EQ(TakeKey(), 'a');
    EXPECT_EQ(TakeKey(), 'b');
    EXPECT_GE(TimeOf([] { EXPECT_EQ(TakeKey(), 'c'); }), 2s);
}

TEST_F(Headless, ADriverIsToldWhyTheGameWaits) {
    std::vector<WaitReason> reasons;
    input.on_wait = [&](WaitReason reason) {
        // The hook may run many times during one wait, so repeats are dropped and the list holds
        // only the changes.
        if (reasons.empty() || reasons.back() != reason) reasons.push_back(reason);
        // Without this key the `IsKeyWaiting` loop further down would have nothing to end it.
        if (reason == WaitReason::kInput) input.PostCharacter('x');
    };
    WaitSteps(6);
    WaitStepsOrInput(1);
    while (!IsKeyWaiting()) {
    }
    EXPECT_THAT(reasons, testing::ElementsAre(WaitReason::kPause, WaitReason::kSkippablePause, WaitReason::kInput));
}

TEST_F(Headless, EndlessWaitsAreReported) {
    EXPECT_THROW(WaitForClick(), HangError);
    input.time_limit = input.Now() + 1s;
    EXPECT_THROW(WaitSteps(600), HangError);
}

TEST_F(Headless, TheFrameKeepsOnlyWhatWasPresentedAndFollowsThePalette) {
    const std::vector<std::uint8_t> pixels(16, 1);
    // The rectangle is x, y, width, height: columns 2 to 10 and rows -1 and 0. Cut to the 4 by 4
    // picture, only columns 2 and 3 of row 0 are shown, so (1, 0) and (3, 1) stay colour 0.
    host.display.Present({pixels, {4, 4}}, {2, -1, 9, 2});
    host.display.SetPalette({Color{1, 1, 1}, Color{2, 3, 4}});
    const Bitmap picture = host.display.frame.ToBitmap();
    EXPECT_EQ(picture.At(3, 0), Opaque(0x020304));
    EXPECT_EQ(picture.At(1, 0), Opaque(0x010101));
    EXPECT_EQ(picture.At(3, 1), Opaque(0x010101));
    EXPECT_TRUE(host.display.SavePng(GamePath("A:frame.png")));
}

TEST(RegistryFile, KeepsTypesAndPassesOverDamagedLines) {
    Registry registry = Registry::Parse("K\\Broken=12x\nnonsense\nK\\Text=\"7\"\n");
    registry.Write("K", "Number", 7U);
    // Holds quotes, an equals sign and a final backslash, the characters that would upset a line
    // of the form `name="value"` if they were not escaped.
    registry.Write("K", "Path", R"(/a="b"\*)");
    registry = Registry::Parse(registry.ToText());
    EXPECT_EQ(registry.Read("K", "Text"), RegistryValue("7"));
    EXPECT_EQ(registry.Read("K", "Number"), RegistryValue(7U));
    EXPECT_EQ(registry.Read("K", "Path"), RegistryValue(R"(/a="b"\*)"));
    EXPECT_EQ(registry.Read("K", "Broken"), std::nullopt);
}

}  // namespace
}  // namespace tessaral::platform
