/*
 * Checks buttons and scroll bars by playing pointer input against a window that records each
 * command it receives. A test adds its controls, queues the input and calls Play, which appends
 * the right click that ends the modal loop. The scroll bar reports through a handler instead,
 * which notes the position and the repeat count at each call.
 */
#include <gmock/gmock.h>

#include "framework/text/big5.h"
#include "tests/support/ui/screen_test.h"
#include "ui/art/button_sheet.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/widgets/scroll_list.h"
#include "ui/widgets/text_buttons.h"
#include "ui/windows/window.h"

namespace tessaral {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class CommandLog : public DialogWindow {
public:
    CommandLog() : DialogWindow({0, 0, 320, 240}) {}

    std::vector<int> commands;

private:
    void OnCommand(int id) override { commands.push_back(id); }
    // Left empty so that a press beside the controls cannot move the window: it stays at 0, 0, and
    // window points equal screen points.
    void OnFreeAreaClick(Point /*point*/) override {}
};

class WidgetTest : public ScreenTest {
protected:
    void Play() {
        RightClick();
        window.RunModal();
    }

    CommandLog window;
};

TEST_F(WidgetTest, OnlyAPressReleasedOnAFreeEnabledButtonIsACommand) {
    window.Add<TextButton>(1, Rect{8, 8, 88, 24}, "確認"_big5);
    window.Add<TextButton>(2, Rect{8, 32, 88, 24}, "確認"_big5).SetEnabled(false);
    window.Add<IconButton>(3, Point{8, 64}, kButtonSheet.Faces("more_face"), kButtonSheet["more"]).SetShown(false);
    auto& option = window.Add<OptionButton>(4, Rect{8, 96, 88, 24}, "詳"_big5, kRedTanLook);
    auto& toggle = window.Add<ToggleIconButton>(5, Point{8, 128}, kButtonSheet.Faces("sheet_face"), std::nullopt);

    // The first press is released on button 4 and counts for neither button. The second leaves
    // button 1 but comes back before the release, so it does count.
    input.Drag({20, 20}, {20, 100});
    input.MoveTo({20, 20}).Press().MoveTo({200, 20}).MoveTo({30, 20}).Release();
    // The second click on 4 and on 5 finds them already pressed: it gives no command and does not
    // let them out.
    for (const int id : {2, 3, 4, 4, 5, 5}) ClickControl(id);
    Play();
    EXPECT_THAT(window.commands, ElementsAre(1, 4, 5));
    EXPECT_TRUE(option.IsPressed() && toggle.IsPressed());
}

TEST_F(WidgetTest, AChosenToggleIsHalfTonedIconAndAll) {
    auto& toggle = window.Add<ToggleIconButton>(1, Point{8, 8}, kButtonSheet.Faces("more_face"), kButtonSheet["more"]);
    ClickControl(1);
    input.Then([&] {
        const Rect place = toggle.ScreenRect();
        int solid = 0;
        for (int y = place.y; y < place.Bottom(); ++y) {
            // Visits every other pixel, shifted by one on each row: offsets 1, 3, 5 on the first
            // row and 0, 2, 4 on the second. All of these must be ink, under the icon too.
            for (int x = place.x + 1 - (y - place.y) % 2; x < place.Right(); x += 2) {
                solid += ColourAt({x, y}) != colour::kInk;
            }
        }
        EXPECT_EQ(solid, 0);
    });
    Play();
    EXPECT_TRUE(toggle.IsPressed());
}

TEST_F(WidgetTest, AButtonPartlyUnderAnotherWindowCannotBePressed) {
    window.Add<TextButton>(1, Rect{8, 8, 88, 24});
    const ShownWindow shown(window);
    BaseWindow cover({80, 0, 64, 64}, {.restores_background = true});
    const ShownWindow shown_cover(cover);
    // This point lies on the part of the button that is still in view, as the cover begins at x
    // 80.
    input.Click({20, 20});
    RightClick();
    RunModalLoop();
    EXPECT_TRUE(window.commands.empty());
}

class ScrollBarTest : public WidgetTest {
protected:
    ScrollBarTest() {
        bar.SetRect({100, 4, 16, 112});
        bar.SetRange({.maximum = 100, .page = 10});
        bar.SetHandler([this](ScrollAction) {
            positions.push_back(bar.ScrollPosition());
            repeats.push_back(bar.RepeatCount());
        });
    }

    ListControl& bar = window.Add<ListControl>();
    std::vector<int> positions;
    std::vector<int> repeats;
};

TEST_F(ScrollBarTest, ArrowsStepTheTrackPagesAndNeitherIsACommand) {
    // The up arrow at position 0 still calls the handler, hence the leading 0. Down gives 1, two
    // clicks below the thumb add 10 each, and one above it takes 10 off. The drag that leaves the
    // bar adds nothing.
    input.Click({108, 10}).Click({108, 108}).Click({108, 90}).Click({108, 90}).Click({108, 21});
    input.Drag({108, 90}, {200, 90});
    Play();
    EXPECT_THAT(positions, ElementsAre(0, 1, 11, 21, 11));
    EXPECT_TRUE(window.commands.empty());
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsEveryTickAfterAPause) {
    input.MoveTo({108, 108}).Press().Linger(500ms).Release();
    Play();
    // An assertion that ends the test, because back() must not be called on an empty vector. The
    // first step is no repeat, so position 10 goes with repeat count 9.
    ASSERT_NEAR(positions.size(), 10, 2);
    EXPECT_EQ(repeats.back(), positions.back() - 1);
}

TEST_F(ScrollBarTest, ALengthenedThumbStopsOneShortOfTheEnd) {
    EXPECT_EQ(bar.ThumbRect(), (Rect{100, 20, 16, 16}));
    input.Drag({108, 28}, {30, 230});
    Play();
    // The pointer ends far below and beside the bar, yet the drag holds and reports once. The last
    // position is 89, where 100 - 10 would be 90.
    EXPECT_THAT(positions, ElementsAre(89));
}

}  // namespace
}  // namespace tessaral
