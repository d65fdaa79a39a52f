/*
 * Feeds scripted or posted input to the headless window and checks how the framework's polling
 * functions present it to a game. Events wait in a queue and are taken while the game polls or
 * waits, so the order of calls in a test decides what is seen. The timings come from the test's
 * own measure, and 0 ms means that polling alone let no time pass.
 */
#include <gmock/gmock.h>

#include "framework/input/keys.h"
#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "framework/timing/waits.h"
#include "framework/window/lifecycle.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

using namespace std::chrono_literals;
using platform::Button;
using platform::Key;
using InputTest = HeadlessTest;

TEST_F(InputTest, KeysArriveAsTheirCodes) {
    input.PressKey(Key::kF1).PressKey(Key::kF10).PressKey(Key::kPageUp).Type("a");
    for (const KeyCode code : {0x3B00, 0x3B09, 0x4900, 0x0061}) EXPECT_EQ(TakeKey(), code);
    EXPECT_EQ(ReadKeyNoWait(), kNoKey);
}

TEST_F(InputTest, FlushingForgetsClicksButKeepsSixteenKeys) {
    input.PostClick({5, 5});
    // Seventeen letters are posted and the last is lost, as sixteen keys are kept.
    for (const char letter : std::string_view("abcdefghijklmnopq")) input.PostCharacter(letter);
    FlushInput();
    EXPECT_FALSE(IsAnyButtonDown());
    std::string typed;
    while (IsKeyWaiting()) typed += static_cast<char>(TakeKey());
    EXPECT_EQ(typed, "abcdefghijklmnop");
}

TEST_F(InputTest, ATapStaysDownWhereItWasUntilTheGameHasDealtWithIt) {
    input.PostClick({30, 40});
    // The move waits behind the tap. Were it taken at once, the game would read the click at the
    // wrong place.
    input.PostMove({300, 400});
    const platform::Time taken = TimeOf([] {
        while (!IsLeftButtonDown()) {
        }
        for (int reading = 0; reading < 20; ++reading) {
            EXPECT_EQ(GetPointerPosition(), (Point{30, 40}));
            EXPECT_TRUE(IsLeftButtonDown());
        }
        while (IsLeftButtonDown()) {
        }
    });
    EXPECT_EQ(taken, 0ms);
}

TEST_F(InputTest, TwoTapsTogetherAreTwoClicks) {
    input.PostClick({30, 40});
    input.PostClick({30, 40});
    // Each wait uses up one tap, so the two must not merge and no press may be left over.
    WaitForClick();
    WaitForClick();
    EXPECT_FALSE(WasInputPressed());
}

TEST_F(InputTest, ATapDuringALongPauseIsNotKeptForLater) {
    input.PostClick({30, 40});
    WaitSteps(60);
    EXPECT_FALSE(WasInputPressed());
}

TEST_F(InputTest, LeavingTheSurfaceReleasesTheButtons) {
    input.MoveTo({10, 10}).Press().MoveTo({-5, 9000}).MoveTo({20, 20});
    WaitForClick();
    // The position outside is brought to the nearest pixel inside: -5 becomes 0 and 9000 becomes
    // 479.
    EXPECT_EQ(GetPointerPosition(), (Point{0, 479}));
    while (GetPointerPosition() != Point{20, 20}) IdleUntilInput();
    // The button was let go on leaving the surface, and coming back doesn't press it again.
    EXPECT_FALSE(IsLeftButtonDown());
}

TEST_F(InputTest, BothButtonsEndTheWaitForTheRelease) {
    input.PostButton(Button::kLeft, true);
    input.PostButton(Button::kRight, true);
    EXPECT_TRUE(WasInputPressed());
    EXPECT_TRUE(AreBothButtonsDown());
}

TEST_F(InputTest, AComputingGameIsNeverPutToSleep) {
    const platform::Time taken = TimeOf([] {
        for (int turn = 0; turn < 100; ++turn) {
            // A hundred thousand calls without a pause must not be mistaken for a game that idles.
            for (int access = 0; access < 1000; ++access) PumpMessage();
            AreBothButtonsDown();
        }
    });
    EXPECT_EQ(taken, 0ms);
}

TEST_F(InputTest, TheCloseCallbackIsNotEnteredTwiceAndMayLeaveTheProgram) {
    int questions = 0;
    SetCloseCallback([&] {
        const bool confirmed = ++questions == 2;
        if (confirmed) ExitGame(1);
        // Asks to close again from inside the callback. The wait that follows handles messages,
        // but the callback must not start a second time.
        PostCloseRequest();
        WaitSteps(6);
    });
    input.RequestClose().Then([&] { EXPECT_EQ(questions, 1); }).RequestClose();
    // The second request confirms, and the ProgramExit from ExitGame passes through the callback
    // and WaitForClick to the caller with its code.
    EXPECT_THAT(WaitForClick, testing::Throws<ProgramExit>(testing::Field(&ProgramExit::code, 1)));
}

TEST_F(InputTest, TheCloseCallbackWaitsForAPoll) {
    bool asked = false;
    SetCloseCallback([&] { asked = true; });
    PostCloseRequest();
    // Pumping takes the message without running the callback. The next poll, here IsKeyWaiting,
    // runs it.
    PumpMessage();
    EXPECT_FALSE(asked);
    IsKeyWaiting();
    EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace tessaral
