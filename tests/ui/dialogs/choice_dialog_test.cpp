/*
 * Plays scripted clicks against a dialog that asks for a choice, and compares window places and
 * screen pixels. Open draws the dialog or redraws it with new contents, Run takes the clicks
 * queued beforehand until one gives a choice, and Close restores the screen. Clicks are given
 * relative to the window, so they must be queued for the layout that is open.
 */
#include "ui/dialogs/choice_dialog.h"

#include "framework/text/big5.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/screen_test.h"

namespace tessaral {
namespace {

class ChoiceDialogTest : public ScreenTest {
protected:
    ChoiceDialogTest() { PaintBackdrop(); }

    TestWorld world;
    ChoiceDialogDescriptor descriptor{.fields = {{"對象城市"_big5}, {"執行武將"_big5}},
                                      .values_text = std::string("洛陽\n諸葛亮"_big5)};
    ChoiceDialog dialog;
};

TEST_F(ChoiceDialogTest, AnAdviserMovesTheButtonsDownAndARefreshLeavesNoTrace) {
    const Bytes before = ScreenPixels();
    descriptor.adviser = GetForceRuler(world.AddPlayerForce({1}, {.name = "司馬懿"_big5}));
    descriptor.adviser_comment = "此計可行。"_big5;
    dialog.Open(descriptor);
    EXPECT_EQ(FrontWindow().ScreenRect(), (Rect{152, 152, 336, 188}));
    const Bytes first = ScreenPixels();

    ChoiceDialogDescriptor longer = descriptor;
    longer.values_text = "一二三四五六七八九\n諸葛亮"_big5;
    longer.adviser_comment = "一二三四五六七八九十一二三\n敵方早有防備，\n只怕難以得手。"_big5;
    dialog.Open(longer);
    SaveFrame("choice_dialog");
    dialog.Open(descriptor);
    EXPECT_EQ(ScreenPixels(), first);

    // With an adviser the buttons stand 96 lower, which is why these three clicks add 96 to their
    // heights.
    ClickInWindow({70, 96 + 36 + 28 + 4});
    EXPECT_EQ(dialog.Run(), (Choice{Choice::Kind::kField, 1}));
    ClickInWindow({190, 96 + 12});
    EXPECT_EQ(dialog.Run().kind, Choice::Kind::kOk);
    ClickInWindow({254, 96 + 12});
    EXPECT_EQ(dialog.Run().kind, Choice::Kind::kCancel);
    dialog.Close();
    EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(ChoiceDialogTest, WithoutCancellingOnlyOkEndsItAndItReopensWhereItWasLeft) {
    descriptor.cancel_allowed = false;
    dialog.Open(descriptor);
    const Point start = FrontWindow().Origin();
    RightClick();
    DragInWindow({20, 20}, {4, 70});
    // Without cancelling, OK stands at x = 254, where cancel stands otherwise. The right click
    // queued before it must not end the run.
    ClickInWindow({254, 12});
    EXPECT_EQ(dialog.Run().kind, Choice::Kind::kOk);
    dialog.Close();
    dialog.Open(descriptor);
    // The drag from {20, 20} to {4, 70} shifts the window by {-16, 50}.
    EXPECT_EQ(FrontWindow().Origin(), (start + Point{-16, 50}));
}

}  // namespace
}  // namespace tessaral
