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

namespace tessaral {

inline constexpr Point kSmallScreen{640, 400};
inline constexpr Point kUsualScreen{640, 480};
inline constexpr Point kWideScreen{800, 592};

class ScreenTest : public HeadlessTest {
protected:
    explicit ScreenTest(Point surface = kUsualScreen);
    ~ScreenTest() override;

    // Steps of the script. Each looks at the front window only when its turn comes.

    /// At a point of the front window.
    void ClickInWindow(Point point);
    void DragInWindow(Point from, Point to);
    /// In the middle of the front window's control with this id, or this Big5 caption.
    void ClickControl(int id);
    void ClickButton(std::string_view caption);
    /// Of the open list menu, counted from the first row in view.
    void ClickMenuRow(int row);
    /// Of the open table, likewise; -1 is the header.
    void ClickRow(int row) { ClickInWindow(RowPoint(row)); }
    static Point RowPoint(int row);
    void ClickOk();
    /// Clears the open number pad, types the number and presses OK.
    void EnterNumber(int number);
    void RightClick() { input.RightClick({1, 1}); }

    /// Keeps a picture of the screen; see `SaveFrame`.
    void Look(const std::string& name);

    /// Runs the action inside the next wait of any kind, such as a timed message's.
    void DuringPause(std::function<void()> action);

    /// Throws when no window is shown.
    static View& FrontWindow();
    /// The pixel values of the whole surface, to compare with later.
    static Bytes ScreenPixels();
    /// The colour, 0 to 15, at a point of the surface.
    static int ColourAt(Point point);
    /// Covers the screen with a picture in which any trace that a window leaves will show.
    static void PaintBackdrop();

private:
    void ClickChild(std::function<bool(const Element&)> is_wanted);
};

}  // namespace tessaral
