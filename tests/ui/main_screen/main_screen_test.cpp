/*
 * Drives the main screen's loop with input that is queued beforehand and played once RunMainScreen
 * waits for it. Each call of the loop ends with one choice, such as a command, a city or a cancel,
 * and the tests compare that choice and the pixels left behind. Checks wrapped in input.Then run
 * between the queued clicks, while pop-ups or further views are still open. Other tests look at
 * the duty list, help topics, edge scrolling, dragged windows and the hall.
 */
#include "ui/main_screen/main_screen.h"

#include "core/rules/territory.h"
#include "framework/views/view_list.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/map_screen_test.h"
#include "ui/main_screen/audience_hall.h"
#include "ui/main_screen/command_groups.h"
#include "ui/main_screen/screen_panel.h"
#include "ui/main_screen/status_panel.h"
#include "ui/map/map_view.h"
#include "ui/screen/help_context.h"

namespace tessaral {
namespace {

using namespace std::chrono_literals;

constexpr Point kFreeArea{130, 280};

class MainScreenTest : public MapScreenTest {
protected:
    MainScreenTest() { ShowCommandPanel(); }

    /// On the panel, whatever is in front of it.
    void ClickGroup(CommandGroup group) {
        // The position is worked out when the queued step is reached, not when it is queued, so a
        // panel that an earlier queued drag has moved is still hit. The panel is taken from the
        // back of the view list because a pop-up may lie in front.
        input.Then([this, group] {
            const Point point = GetShownViews().back()->Origin() + GetCommandGroupLook(group).position + Point{8, 8};
            input.Click({point.x, point.y});
        });
    }
};

TEST_F(MainScreenTest, GivesCommandsCitiesAndCancels) {
    const Bytes before = ScreenPixels();
    ClickGroup(CommandGroup::kRest);
    EXPECT_EQ(RunMainScreen(), MainScreenChoice(MainCommand{CommandGroup::kRest}));

    // The right click closes only the pop-up. The loop has to go on, or the clicks after it would
    // not be reached within the same RunMainScreen.
    ClickGroup(CommandGroup::kSystem);
    RightClick();
    // A click beside an open pop-up closes it and goes on, with the button still down, to what lies beneath.
    ClickGroup(CommandGroup::kSystem);
    ClickGroup(CommandGroup::kDiplomacy);
    input.Then([&] {
        SaveFrame("popup");
        // Six items of 32 pixels and 24 more for the frame make 216.
        EXPECT_EQ(FrontWindow().GetRect().w, 6 * 32 + 24);
        EXPECT_EQ(GetHelpContext(), 4670);
    });
    // Items start 12 pixels in, so x = 12 + 160 + 4 = 176 falls into the sixth cell, which has
    // index 5.
    ClickInWindow({12 + 32 * 5 + 4, 20});
    EXPECT_EQ(RunMainScreen(), MainScreenChoice(MainCommand{CommandGroup::kDiplomacy, 5}));
    EXPECT_EQ(GetHelpContext(), 0);

    const CityId western{16};
    ClickGroup(CommandGroup::kSystem);
    ClickCityOnMap(western);
    EXPECT_EQ(RunMainScreen(), MainScreenChoice(western));
    EXPECT_EQ(GetHelpContext(), 0);

    // With no pop-up open, the right click ends the loop itself as a cancel.
    RightClick();
    EXPECT_EQ(RunMainScreen(), MainScreenChoice(MainScreenCancel{}));
    EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(MainScreenTest, TheLastDutyIsOfferedInJanuaryAndInTheFirstMonthOnly) {
    // Sets month and turn counter directly, then counts the duty items. Either month 1 or turn 1
    // is enough for the sixth item: month 1 with turn 9 has it, month 5 with turn 2 does not.
    const auto count = [](int month, int turn) {
        Game().calendar.month = month;
        Game().state.month_counter = turn;
        return ListGroupItems(CommandGroup::kDuty).size();
    };
    EXPECT_EQ(count(1, 9), 6);
    EXPECT_EQ(count(5, 1), 6);
    EXPECT_EQ(count(5, 2), 5);
}

TEST(CommandHelp, TheItemsOfAPopUpFollowItsOwnTopic) {
    EXPECT_EQ(GetCommandHelpContext({CommandGroup::kMove}), 4270);
    // The open diplomacy pop-up has topic 4670, as the first test shows, and its item 0 comes 10
    // after it.
    EXPECT_EQ(GetCommandHelpContext({CommandGroup::kDiplomacy, 0}), 4680);
    EXPECT_EQ(GetCommandHelpContext({CommandGroup::kSystem, 3}), 4550);
    EXPECT_EQ(GetCommandHelpContext({CommandGroup::kDevelop}), 4660);
}

TEST_F(MainScreenTest, HoldingTheButtonAtAnEdgeScrollsUntilTheMapEnds) {
    // The pause gives the running loop time to notice the resting pointer and choose the diagonal
    // scroll cursor before the button goes down.
    input.MoveTo({630, 470}).Linger(200ms).Then([] {
        EXPECT_EQ(GetScrollCursorDirection(), ScrollDirection::kDown | ScrollDirection::kRight);
    });
    // Two seconds of holding are enough to reach the map's limit in both directions, after which
    // no scroll direction is left.
    input.Press().Linger(2s).Release().Then([] { EXPECT_EQ(GetScrollCursorDirection(), ScrollDirection::kNone); });
    RightClick();
    RunMainScreen();
    EXPECT_EQ(GetMapViewOrigin(), GetMapViewLimit());
    EXPECT_TRUE(ShowsMapAroundWindows());
}

TEST_F(MainScreenTest, TheCornerWindowAndThePopupFollowTheirDrags) {
    // The panel lands at x 224 although 336 - 105 is 231: the x position settles on a multiple of
    // eight, while y, at 53, does not.
    DragInWindow(kFreeArea, kFreeArea + Point{-105, 21});
    ClickGroup(CommandGroup::kSearch);
    // Moves the pop-up of one group. The pop-up of the next group must then open at the place
    // where this one was left.
    DragInWindow({4, 4}, {4 - 280, 4 + 300});
    ClickGroup(CommandGroup::kPlots);
    input.Then([] { EXPECT_EQ(FrontWindow().Origin(), (Point{40, 400})); });
    RightClick();
    // The button ends the loop, but the panel still stands at its dragged place afterwards.
    // Collapsing it is the separate call below.
    ClickControl(ScreenPanel::kCollapseButtonId);
    RunMainScreen();
    EXPECT_EQ(FrontWindow().Origin(), (Point{336 - 112, 53}));

    CollapseCommandPanel();
    RedrawStatusPanel();
    SaveFrame("collapsed");
    // The collapsed window is a 32 pixel square, 240 pixels to the right of the panel's left edge,
    // so it keeps following the dragged place.
    EXPECT_EQ(FrontWindow().ScreenRect(), (Rect{336 - 112 + 240, 53, 32, 32}));
    EXPECT_TRUE(ShowsMapAroundWindows());

    ShowCommandPanel();
    RedrawStatusPanel();
    EXPECT_FALSE(IsStatusPanelOnMap());
    EXPECT_EQ(GetShownViews().size(), 1);
    EXPECT_TRUE(ShowsMapAroundWindows());
}

TEST_F(MainScreenTest, WhatThePanelOpensDoesNotEndItsLoop) {
    const Bytes before = ScreenPixels();
    // Each of these places on the panel opens a second view, which the right click closes again
    // while the same loop keeps running.
    for (const Point point : {Point{230, 14}, Point{130, 170}, Point{180, 200}}) {
        ClickInWindow(point);
        input.Then([] { EXPECT_EQ(GetShownViews().size(), 2); });
        RightClick();
    }
    ClickGroup(CommandGroup::kMove);
    // Takes effect before any queued click, since those are played only inside RunMainScreen
    // below.
    SetOfficerDuty(GetNextOfficerInList(GetForceRuler(force)), Duty::kMilitary);
    EXPECT_EQ(RunMainScreen(), MainScreenChoice(MainCommand{CommandGroup::kMove}));
    EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(MainScreenTest, TheAdviserStandsInTheHallOnlyWhileHeIsInTheCapital) {
    constexpr Point kHisPlace{160, 160};
    const OfficerId adviser = GetNextOfficerInList(GetForceRuler(force));
    SetForceAdvisor(force, adviser);
    // The picture does not follow the records by itself, so it is drawn again after each change
    // and before the pixels are read.
    DrawForceStatus();
    const Bytes with_him = ScreenPixels();
    EXPECT_EQ(FindOfficeButtonAtPoint(kHisPlace), Courtier::kAdviser);
    // Registered ahead of the call below, which shows the officials and pauses. The picture is
    // saved during that pause.
    DuringPause([&] { SaveFrame("counsel"); });
    ShowOfficialsOfOffice(Courtier::kAdviser);

    // Away from the capital, the adviser loses both his picture and the button at his place,
    // though he still holds the office.
    SetOfficerCity(adviser, CityId{47});
    DrawForceStatus();
    EXPECT_NE(ScreenPixels(), with_him);
    EXPECT_EQ(FindOfficeButtonAtPoint(kHisPlace), std::nullopt);
}

}  // namespace
}  // namespace tessaral
