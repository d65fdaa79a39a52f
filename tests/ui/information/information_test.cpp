/*
 * Walks through the information windows on the map screen: cities, officers, forces, captives and
 * the development report. A test sets up the world, queues clicks and checks, and then makes the
 * blocking call that consumes them. ExpectFront counts the open windows and measures the front
 * one, so a click that opened the wrong window is noticed at its own step. Several tests end by
 * comparing the screen with the bare map taken when the fixture was built.
 */
#include "core/records/items.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/territory.h"
#include "framework/text/big5.h"
#include "framework/views/view_list.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/map_screen_test.h"
#include "ui/information/city_info.h"
#include "ui/information/city_report.h"
#include "ui/information/force_info.h"
#include "ui/information/information_command.h"
#include "ui/information/officer_sheet.h"
#include "ui/screen/help_context.h"

namespace tessaral {
namespace {

constexpr Point kFirstTableRow{40, 114};

class InformationTest : public MapScreenTest {
protected:
    /// A step: so many windows are open, the front one of this size.
    void ExpectFront(std::size_t windows, Point size, const std::string& frame) {
        // The step runs after this function has returned, so the arguments are captured by value.
        input.Then([=, this] {
            SaveFrame(frame);
            EXPECT_EQ(GetShownViews().size(), windows) << frame;
            EXPECT_EQ(FrontWindow().GetRect().Size(), size) << frame;
        });
    }

    // Taken when the fixture is built, before a test opens its first window.
    const Bytes bare_map = ScreenPixels();
    const OfficerId ruler = GetForceRuler(force);
};

TEST_F(InformationTest, FromTheMapDownToATreasureAndBackLeavesNoTrace) {
    // The ruler must hold just the one treasure, so that row 0 of the menu is sure to be it.
    DropAllItems(ruler);
    GiveItem(item::kMapOfShu, ruler);
    SetCityPlague(GetForceCapital(force));
    SetAlliance(force, ForceId{3}, 12);
    ExpectFront(1, {360, 360}, "information_map");
    ClickCityInPicker(GetForceCapital(force));
    ExpectFront(2, {272, 228}, "city");
    ClickInWindow({250, 106});
    ClickInWindow(kFirstTableRow);
    // The two clicks have opened two windows above the city, the table and the sheet, so four are
    // open.
    ExpectFront(4, {264, 280}, "sheet");
    ClickInWindow({200, 12});
    ExpectFront(5, {320, 144}, "biography");
    RightClick();
    ClickInWindow({160, 12});
    ClickMenuRow(0);
    ExpectFront(5, {240, 184}, "treasure");
    // Four right clicks close the windows from the fifth down to the second and leave the map
    // window open.
    for (int window = 5; window > 1; --window) RightClick();
    ClickInWindow({320, 112});
    ExpectFront(1, {360, 360}, "plague_map");
    RightClick();
    RunInformationCommand();
    EXPECT_TRUE(input.IsScriptDone());
    EXPECT_EQ(ScreenPixels(), bare_map);
}

TEST_F(InformationTest, EveryListOpensAWindowAndReturnsToTheMap) {
    for (int button = 0; button < 5; ++button) {
        ClickInWindow({320, 12 + 20 * button});
        ClickInWindow(kFirstTableRow);
        input.Then([button] {
            EXPECT_EQ(GetShownViews().size(), 2);
            // The buttons are 20 apart and each list has its own help number, from 4440 for the
            // first to 4480 for the fifth.
            EXPECT_EQ(GetHelpContext(), 4440 + 10 * button);
        });
        RightClick();
        RightClick();
    }
    ClickInWindow({320, 152});
    RunInformationCommand();
    EXPECT_TRUE(input.IsScriptDone());
    EXPECT_EQ(ScreenPixels(), bare_map);
}

TEST_F(InformationTest, TheCityWindowStepsRoundItsOwnersCities) {
    const CityList cities = CollectForceCities(CityFilter::kOwn, force);
    ASSERT_GT(cities.size(), 1);
    Bytes capital;
    input.Then([&] { capital = ScreenPixels(); });
    // The capital must come back after exactly as many steps as there are cities. With three,
    // steps 1 and 2 differ, 3 matches and 4 has moved on again, so that one step back reaches the
    // capital.
    for (std::size_t step = 1; step <= cities.size() + 1; ++step) {
        ClickInWindow({190, 12});
        // The loop is over when these steps run, so step is copied. The capital's pixels are taken
        // by reference because the first step has yet to fill them.
        input.Then([&, step] { EXPECT_EQ(ScreenPixels() == capital, step == cities.size()); });
    }
    ClickInWindow({150, 12});
    // The click beside the window closes it.
    input.Then([&] { EXPECT_EQ(ScreenPixels(), capital); }).Click({2, 2});
    ShowCityInfo(GetForceCapital(force));

    ExpectFront(1, {272, 228}, "unowned_city");
    ClickInWindow({230, 12});
    ShowCityInfo(CollectAllCities(CityFilter::kUnowned).front());
}

TEST_F(InformationTest, TheOwnForcesWindowGrowsWithTheOtherForces) {
    ExpectFront(1, {304, 116}, "other_force");
    RightClick();
    ShowForceInfo(ForceId{2});

    const int others = static_cast<int>(CollectAllForces().size()) - 1;
    for (const Weapon weapon : kAllWeapons) AddForceWeapon(force, weapon);
    // The other forces stand three to a row of 20: one to three give a height of 176, four to six
    // give 196.
    ExpectFront(1, {392, 176 + 20 * ((others - 1) / 3)}, "own_force");
    ClickInWindow({312, 12});
    ExpectFront(2, {400, 112}, "goal");
    RightClick();
    RightClick();
    ShowForceInfo(force);

    // Without rulers the other forces no longer count as existing, and the window shrinks to 136.
    for (const ForceId other : CollectForces(ForceFilter::kExisting, force)) SetForceRuler(other, kNoOfficer);
    ExpectFront(1, {392, 136}, "last_force");
    RightClick();
    ShowForceInfo(force);
}

TEST_F(InformationTest, ACaptivesSheetEndsOnlyByOneOfItsOffers) {
    struct Case {
        CaptiveOffers offers;
        int button;
        CaptiveDecision decision;
    };
    // Beheading is on offer in each case and takes the last button. An offer that is not made
    // leaves no gap, so the same button means different decisions from case to case.
    for (const Case& row :
         {Case{{true, true}, 1, CaptiveDecision::kRelease}, Case{{false, true}, 0, CaptiveDecision::kRelease},
          Case{{false, false}, 0, CaptiveDecision::kBehead}, Case{{true, false}, 0, CaptiveDecision::kHire},
          Case{{true, false}, 1, CaptiveDecision::kBehead}}) {
        CaptiveSheet sheet(GetForceRuler(ForceId{2}), row.offers);
        // Neither the right click nor the click beside the sheet may end it, as a captive needs a
        // decision.
        RightClick();
        input.Click({2, 2});
        ClickInWindow({20 + 80 * row.button, 292});
        EXPECT_EQ(sheet.Ask(), row.decision);
        // Queued for the pause in which the captive's words stay on the screen.
        DuringPause([&] { SaveFrame("captive"); });
        sheet.Say("忠臣不事二主，要殺便殺，\n何必多言！"_big5);
    }
    EXPECT_EQ(ScreenPixels(), bare_map);
}

TEST_F(InformationTest, AUnitsSheetIgnoresAClickBesideIt) {
    // This click must leave the sheet open, or the size check queued next would not find it.
    input.Click({2, 2});
    ExpectFront(1, {264, 280}, "enemy_unit");
    ClickButton("消"_big5);
    ShowOfficerSheet(GetForceRuler(ForceId{3}), {.soldiers = 4200, .wounded = 300, .stamina = 77, .enemy = true});
    EXPECT_TRUE(input.IsScriptDone());
}

TEST_F(InformationTest, TheDevelopmentReportWaitsForThePlayer) {
    const CityId city = GetForceCapital(force);
    SetCityFloodControl(city, kMaxFloodControl);
    // The report compares two states, so these values must be taken before the development is
    // raised.
    const CityValues before = GetCityValues(city);
    AddCityDevelopment(city, 12);
    input.Then([&] { SaveFrame("report"); });
    // The report stays until this click, and the check at the end proves that it was consumed.
    RightClick();
    ReportCityValueChanges(city, before);
    EXPECT_TRUE(input.IsScriptDone());
}

}  // namespace
}  // namespace tessaral
