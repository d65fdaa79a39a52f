/*
 * Runs message boxes, menus, the number pad, speech balloons and pictures through scripted input.
 * A call that waits for the player consumes steps queued beforehand, so a test first queues its
 * clicks and checks and then makes the call. Checks queued this way run while the window is still
 * open. The fixture paints a backdrop before each test and compares the screen with it afterwards.
 */
#include <gmock/gmock.h>

#include "framework/text/big5.h"
#include "tests/support/ui/screen_test.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/number_pad.h"
#include "ui/dialogs/scene_pictures.h"
#include "ui/dialogs/screen_script_presenter.h"
#include "ui/dialogs/speech_window.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

using namespace std::chrono_literals;

/// Whatever a test opens must be gone without trace at its end.
class DialogTest : public ScreenTest {
protected:
    DialogTest() {
        PaintBackdrop();
        backdrop_ = ScreenPixels();
    }

    void TearDown() override {
        // A step left over means that a call returned sooner than the test planned.
        EXPECT_TRUE(input.IsScriptDone());
        EXPECT_TRUE(ScreenPixels() == backdrop_);
    }

    void ExpectWindowAt(const Rect& place) {
        // The step runs after this function has returned, so it holds a copy of the place.
        input.Then([place] { EXPECT_EQ(FrontWindow().ScreenRect(), place); });
    }

    void Snap(const std::string& name) {
        input.Then([this, name] { SaveFrame(name); });
    }

    static std::string Numbered(int row) { return Format("第%2d行"_big5, row); }

private:
    Bytes backdrop_;
};

TEST_F(DialogTest, BoxesAreSizedToTheirText) {
    const struct {
        std::string_view text;
        MessageBox::Kind kind;
        Rect place;
    } cases[] = {
        {"", MessageBox::Kind::kNotice, {240, 224, 160, 32}},
        {"1234567890123456\n", MessageBox::Kind::kOk, {240, 204, 160, 72}},
        {"12345678901234567\n\n%s", MessageBox::Kind::kNotice, {232, 194, 168, 92}},
    };
    // A character is 8 wide and the frame adds 32, with 160 as the least width: 17 characters give
    // 136 + 32 = 168. The box is centred on 640 by 480 and its left edge rounded down to a
    // multiple of 8, so 236 becomes 232.
    for (const auto& test : cases) EXPECT_EQ(MessageBox(test.text, {}, test.kind).ScreenRect(), test.place);
}

TEST_F(DialogTest, AQuestionOpensWithYesUnderThePointer) {
    input.PostMove({300, 200});
    ExpectWindowAt({216, 150, 160, 96});
    Snap("question");
    // No move comes before this press, so the box must have opened with the button already under
    // the pointer.
    input.Press().Release();
    EXPECT_TRUE(AskYesNo("要出兵嗎？"_big5));

    DragInWindow({8, 8}, {100, 300});
    ClickButton("否"_big5);
    EXPECT_FALSE(AskYesNo("?"));

    input.PostMove({630, 5});
    // The first box opened 84 to the left of the pointer and 50 above it. Here that would be {546,
    // -45}, so the box is held inside the screen at {480, 0}.
    ExpectWindowAt({480, 0, 160, 96});
    RightClick();
    EXPECT_FALSE(AskYesNo("?"));
}

TEST_F(DialogTest, NoticesSoundAndStayAsLongAsTheMessageSpeedSays) {
    EXPECT_NEAR(TimeOf([] { ShowSuccessText("!"); }).count(), 2400, 50);
    ASSERT_EQ(host.audio.effects.size(), 1U);
    EXPECT_THAT(host.audio.effects[0].file, testing::HasSubstr(GetSoundEffectFile(SoundEffect::kSuccess)));

    // The click arrives while the speech is waiting and ends it early.
    DuringPause([&] { input.PostClick({1, 1}); });
    EXPECT_LT(TimeOf([] { ShowOfficerSpeech(kGenericEnvoy, "!"); }), 500ms);
}

TEST_F(DialogTest, AMenuGivesTheRowReleasedOn) {
    ExpectWindowAt({296, 200, 40, 80});
    // The menu is 40 wide, so this drag is released outside it, picks nothing and leaves it open.
    // Rows are 20 high, and the next drag, released at 66, gives row 2.
    DragInWindow({12, 26}, {200, 26});
    DragInWindow({12, 26}, {12, 66});
    EXPECT_EQ(ShowListMenu({"a", "%s%", "c"}), 2);

    input.Click({1, 1});
    EXPECT_EQ(ShowListMenu({"a"}), std::nullopt);

    input.Click({1, 1});
    RightClick();
    ClickMenuRow(0);
    EXPECT_EQ(ShowListMenu({"a"}, {.cancellable = false}), 0);

    // Without rows there is nothing to choose, so the call returns even though cancelling is not
    // allowed. No input is queued for it.
    EXPECT_EQ(ShowListMenuFromCallback(0, Numbered, {.cancellable = false}), std::nullopt);
}

TEST_F(DialogTest, ScrollingAMenuPicksNoRow) {
    ExpectWindowAt({520, 8, 120, 220});
    DragInWindow({108, 208}, {20, 100});  // the arrow, released over a row
    DragInWindow({108, 60}, {20, 90});    // the thumb likewise
    Snap("list_menu");
    ClickMenuRow(1);
    // Asked for at x = 600, the menu is 120 wide and is moved left to 520. Row 1 on view is row 7
    // of the list, since the two drags have scrolled it by 6.
    EXPECT_EQ(ShowListMenuFromCallback(30, Numbered, {.minimum_width = 100, .position = Point{600, 8}}), 7);
}

TEST_F(DialogTest, ThePadAcceptsOnlyNumbersInRange) {
    // A range of one number needs no answer, and no input is queued.
    EXPECT_EQ(AskNumber({.minimum = 5, .maximum = 5}), 5);

    EnterNumber(50001);
    EnterNumber(9);
    EnterNumber(432109);
    // 50001 and 9 are out of range and leave the pad open. The last digit of 432109 is not taken,
    // which leaves 43210.
    EXPECT_EQ(AskNumber({.minimum = 10, .maximum = 50000}), 43210);

    constexpr Point kTripleZero{128, 78}, kDoubleZero{128, 98}, kBackspace{160, 98}, kOk{28, 30}, kCancel{68, 30};
    for (const Point key : {kTripleZero, kDoubleZero}) ClickInWindow(key);
    Snap("number_pad");
    for (const Point key : {kBackspace, kCancel}) ClickInWindow(key);
    RightClick();
    ClickInWindow(kOk);
    // From 123 the two zero keys lead to 12300, as 123000 would pass the maximum, and backspace
    // leaves 1230. The cancel key and the right click do nothing here.
    EXPECT_EQ(
        AskNumber({.maximum = 20000, .initial = 123, .cancellable = false, .title = "分配多少士兵\n給夏侯惇？"_big5}),
        1230);

    ClickInWindow(kCancel);
    EXPECT_EQ(AskNumber({.maximum = 9}), std::nullopt);
}

TEST_F(DialogTest, ThePadsSliderFollowsThePointerAndThePadStaysWhereItWasLeft) {
    const struct {
        int x;
        int value;
    } cases[] = {{2, 100}, {96, 600}, {250, 1100}};
    // The pad is 192 wide, so 96 is its middle and gives (100 + 1100) / 2 = 600. A pointer beyond
    // the right edge is held at the maximum.
    for (const auto& test : cases) {
        DragInWindow({50, 10}, {test.x, 10});
        ClickInWindow({28, 30});
        EXPECT_EQ(AskNumber({.minimum = 100, .maximum = 1100}), test.value);
    }

    DragInWindow({100, 160}, {20, 150});
    RightClick();
    AskNumber({.maximum = 9});
    // The pad first stands in the centre at {224, 152}, and the drag moves it by {-80, -10}.
    ExpectWindowAt({144, 142, 192, 176});
    RightClick();
    AskNumber({.maximum = 9});
}

TEST_F(DialogTest, BalloonsPointAtTheSpeakerAndAreWhollyReplaced) {
    SpeechWindow left(kGenericEnvoy, GetUpperSpeechAnchor());
    SpeechWindow right(kGenericEmperor, GetLowerSpeechAnchor(), PortraitSide::kRight);
    const Bytes silent = ScreenPixels();
    const std::string_view longest = "一二三四五六七八九十一二三四五!\n遠道而來，\n只為兩家永結盟好。"_big5;
    left.SetText(longest);
    right.SetText(longest);
    // The short text must wipe the long one; the comparison with the silent screen below would
    // show remains.
    right.SetText("准奏。"_big5);
    SaveFrame("speech");
    EXPECT_EQ(ColourAt(left.Origin() + Point{82, 63}), colour::kWhite);
    EXPECT_EQ(ColourAt(right.Origin() + Point{285, 63}), colour::kWhite);

    left.ClearText();
    right.ClearText();
    EXPECT_TRUE(ScreenPixels() == silent);
}

TEST_F(DialogTest, AScenePictureHasItsBoxBelowIt) {
    ExpectWindowAt({240, 240, 160, 72});
    Snap("scene");
    ClickButton("確認"_big5);
    ShowScenePictureWithMessage(9999, "蝗災！"_big5, std::nullopt, SceneCaption::kWithOk);
}

TEST_F(DialogTest, ScriptWindowsStandInThePlayAreaAndMayBeReopenedOrAbsent) {
    ScreenScriptPresenter presenter;
    // Window 1 was not opened, so drawing in it and closing it must do nothing.
    presenter.DrawWindowText(1, "x");
    presenter.CloseWindow(1);
    presenter.OpenSpeechWindow(0, kGenericEnvoy, Point{16, 16});
    // The place counts from the play area, 40 below the top of the screen. This window is not
    // closed here, so it must go with the presenter for the backdrop to match.
    EXPECT_EQ(FrontWindow().Origin(), (Point{16, 56}));
    presenter.OpenItemPicture(ItemId{0});
    EXPECT_EQ(FrontWindow().ScreenRect(), (Rect{272, 192, 96, 96}));
    presenter.CloseWindow(kItemPictureWindow);
}

TEST_F(DialogTest, ErrorsGoToTheHostsOwnBox) {
    host.dialogs.answers = {platform::BoxAnswer::kRetry};
    EXPECT_TRUE(AskRetryBox("記憶體不足"_big5));
    // The text goes in as Big5 and reaches the host's box as UTF-8.
    EXPECT_EQ(host.dialogs.shown_boxes.at(0).text, "記憶體不足");
}

}  // namespace
}  // namespace tessaral
