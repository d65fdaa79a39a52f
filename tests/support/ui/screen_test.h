// The fixture for tests of screens: the headless window with the built game's fonts, pictures and messages, the
// season's colours and the shared windows. Write the player's part first, then call the screen:
//
//     input.Then([&] { SaveFrame("question"); });     // TESSARAL_FRAMES=folder keeps the PNG
//     ClickButton("可"_big5);
//     EXPECT_TRUE(AskYesNo(text));
//
// Timed messages and speeches take no steps of the script; `DuringPause` looks at those. No scenario is loaded.
#pragma once

#include <functional>
#include <string_view>

#include "framework/base/bytes.h"
#include "framework/base/geometry.h"
#include "framework/views/view.h"
#include "tests/support/headless_test.h"
#include "tools/screen_steps/screen_steps.h"

namespace tessaral {

inline constexpr Point kSmallScreen{640, 400};
inline constexpr Point kUsualScreen{640, 480};
inline constexpr Point kWideScreen{800, 592};

class ScreenTest : public HeadlessTest {
protected:
    explicit ScreenTest(Point surface = kUsualScreen);
    ~ScreenTest() override;

    // Steps of the script; see `ScreenSteps`.

    void ClickInWindow(Point point) { steps.ClickInWindow(point); }
    void DragInWindow(Point from, Point to) { steps.DragInWindow(from, to); }
    void ClickControl(int id) { steps.ClickControl(id); }
    void ClickButton(std::string_view caption) { steps.ClickButton(caption); }
    void ClickMenuRow(int row) { steps.ClickMenuRow(row); }
    void ClickRow(int row) { steps.ClickRow(row); }
    static Point RowPoint(int row) { return ScreenSteps::RowPoint(row); }
    void ClickOk() { steps.ClickOk(); }
    void EnterNumber(int number) { steps.EnterNumber(number); }
    void RightClick() { steps.RightClick(); }

    /// Keeps a picture of the screen; see `SaveFrame`.
    void Look(const std::string& name);

    /// Runs the action inside the next wait of any kind, such as a timed message's.
    void DuringPause(std::function<void()> action);

    static View& FrontWindow() { return ScreenSteps::FrontWindow(); }
    /// The pixel values of the whole surface, to compare with later.
    static Bytes ScreenPixels();
    /// The colour, 0 to 15, at a point of the surface.
    static int ColourAt(Point point);
    /// Covers the screen with a picture in which any trace that a window leaves will show.
    static void PaintBackdrop();

    ScreenSteps steps{input};
};

}  // namespace tessaral
