/*
 * Checks how windows move, resize, nest and end their modal loops, and that closing them gives
 * back the pixels they covered. The fixture paints a backdrop and keeps a copy to compare with at
 * the end. Input is queued before RunModal, and checks that need the open window are queued
 * between the steps.
 */
#include "ui/windows/window.h"

#include <deque>

#include "framework/input/pointer.h"
#include "framework/text/big5.h"
#include "tests/support/ui/screen_test.h"
#include "ui/dialogs/message_box.h"
#include "ui/screen/screen_layout.h"
#include "ui/windows/dialog_frame.h"

namespace tessaral {
namespace {

class WindowTest : public ScreenTest {
protected:
    WindowTest() {
        PaintBackdrop();
        backdrop = ScreenPixels();
    }

    Bytes backdrop;
};

TEST_F(WindowTest, AnyStackOfWindowsLeavesTheScreenAsItWas) {
    // A deque leaves its elements in place as it grows, and pop_back takes the windows away from
    // the top down. The first and last of them reach past the screen's edges.
    std::deque<StandardWindow> windows;
    for (int i = 0; i < 14; ++i) windows.emplace_back(Rect{i * 24 - 16, i * 22 - 9, 600, 400}, FrameStyle{i});
    SaveFrame("window_stack");
    while (!windows.empty()) windows.pop_back();
    EXPECT_EQ(ScreenPixels(), backdrop);
}

TEST_F(WindowTest, DraggingKeepsToTheGridAndTheScreenAndLeavesNoTrace) {
    DialogWindow window({80, 80, 160, 64});
    const struct {
        // Each drag starts where the last one ended. Only x keeps to a grid of 8: 83 and 76 both
        // go to 80, and 93 goes to 96 while y becomes 87. The last would reach 596, -3 and is held
        // at 640 - 160 = 480 and at 0.
        Point by;
        Point origin;
    } drags[] = {{{3, 0}, {80, 80}}, {{-4, 0}, {80, 80}}, {{13, 7}, {96, 87}}, {{500, -90}, {480, 0}}};
    for (const auto& drag : drags) {
        DragInWindow({10, 10}, Point{10, 10} + drag.by);
        input.Then([&] { EXPECT_EQ(window.Origin(), drag.origin); });
    }
    input.Then([&] { EXPECT_EQ(window.Context().Clip(), window.ScreenRect()); });
    RightClick();
    EXPECT_EQ(window.RunModal(), std::nullopt);
    EXPECT_EQ(ScreenPixels(), backdrop);
}

TEST_F(WindowTest, NestedBoxesOfAnyDepthLeaveTheOuterLoopAlone) {
    class Nest : public DialogWindow {
    public:
        explicit Nest(int depth) : DialogWindow(CentreOnGrid({200, 100})), depth_(depth) {}

    private:
        void OnFreeAreaClick(Point /*point*/) override {
            // The result is set before the inner box runs its own loop, so each level must still
            // return its own depth after all the loops inside it have ended.
            EndModalLoop(depth_);
            if (depth_ > 0) {
                EXPECT_EQ(Nest(depth_ - 1).RunModal(), depth_ - 1);
            } else {
                EXPECT_FALSE(AskYesNo("?"));
            }
        }
        int depth_;
    };
    for (int i = 0; i < 5; ++i) ClickInWindow({20, 20});
    ClickButton("否"_big5);
    EXPECT_EQ(Nest(4).RunModal(), 4);
    EXPECT_EQ(ScreenPixels(), backdrop);
}

TEST_F(WindowTest, TheLoopWaitsForTheReleaseUnlessToldNotTo) {
    class PassThrough : public DialogWindow {
        using DialogWindow::DialogWindow;
        void OnFreeAreaClick(Point /*point*/) override {
            SuppressReleaseWait();
            EndModalLoop(0);
        }
    };
    // No release is queued here, so a loop that waited for one would find no more input. The
    // window below does wait, and so uses up the whole script.
    input.MoveTo({20, 20}).Press();
    PassThrough({0, 0, 64, 64}).RunModal();
    EXPECT_TRUE(IsLeftButtonDown());

    input.Release().Press(platform::Button::kRight).Release(platform::Button::kRight);
    DialogWindow({0, 0, 64, 64}).RunModal();
    EXPECT_TRUE(input.IsScriptDone());
}

TEST_F(WindowTest, DialogFrameSnapsToTheGridAndResizesWithinItsLimits) {
    DialogFrame frame({13, 21, 320, 200}, {.grip = true});
    frame.Grip().SetSizeLimits({160, 96}, {800, 304});
    EXPECT_EQ(frame.OkButton().GetRect(), (Rect{200, 168, 40, 20}));

    input.Then([&] { SaveFrame("dialog_frame"); });
    // Width 320 + 308 = 628 ends at 624, where the right edge meets the screen's at 640. Height
    // 200 + 246 = 446 stops at the limit of 304.
    DragInWindow({314, 194}, {622, 440});
    input.Then([&] { EXPECT_EQ(frame.ScreenRect(), (Rect{16, 24, 624, 304})); });
    // Width 624 - 309 = 315 goes to 312 on the grid, and height 304 - 280 = 24 is raised to the
    // least, 96. The point tested next was covered before and must show the backdrop again.
    DragInWindow({610, 290}, {301, 10});
    input.Then([&] {
        EXPECT_EQ(frame.ScreenRect(), (Rect{16, 24, 312, 96}));
        EXPECT_EQ(GetSurfacePixel({500, 250}), backdrop[250 * 640 + 500]);
    });
    DragInWindow({300, 80}, {300, 190});
    ClickControl(kCancelButtonId);
    EXPECT_EQ(frame.RunModal(), std::nullopt);
    EXPECT_EQ(ScreenPixels(), backdrop);
}

class WideScreenTest : public ScreenTest {
protected:
    WideScreenTest() : ScreenTest(kWideScreen) {}
};

TEST_F(WideScreenTest, ThePlayAreaLiesInTheMiddleOfTheGameArea) {
    EXPECT_EQ(GetGameArea(), (Rect{0, 0, 800, 592}));
    // Centred: (800 - 640) / 2 is 80 and (592 - 400) / 2 is 96.
    EXPECT_EQ(GetPlayArea(), (Rect{80, 96, 640, 400}));
    EXPECT_EQ(GetLowerSpeechAnchor(), (Point{336, 352}));
    EXPECT_EQ(GetMainContext().Clip(), GetGameArea());
}

}  // namespace
}  // namespace tessaral
