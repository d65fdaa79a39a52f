/*
 * Tests choosing cities, rulers and ranks from tables, including the starting order, sorting, the
 * limit on marks and the switch between table and map. Clicks are queued first and then used up by
 * the selection call that follows. The fixture supplies the world and the player's force.
 */
#include "framework/files/game_files.h"
#include "framework/images/image_forms.h"
#include "tests/ui/tables/table_test.h"
#include "ui/art/map_layout.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/rank_selection.h"
#include "ui/tables/ruler_selection.h"

namespace tessaral {
namespace {

using OtherTables = TableTest;

TEST_F(OtherTables, CitiesStartInTheOrderOfTheirNumbers) {
    ClickRow(0);
    EXPECT_EQ(SelectCityFromTable(Cities({9, 2, 5}), {}), CityId{2});

    SetCityReserve(CityId{5}, 70000);
    SetCityReserve(CityId{9}, 60000);
    // Marking all stops at the limit of two. Sorted by reserve with the largest first, these are 5
    // with 70000 and 9 with 60000.
    ClickControl(TableWindow::kMarkAll);
    ClickOk();
    EXPECT_EQ(SelectCitiesMulti(Cities({9, 2, 5}), 2, {.sort = CityColumn::kReserve}), Cities({5, 9}));

    ClickControl(kCancelButtonId);
    EXPECT_EQ(SelectCityFromTable(Cities({9, 2, 5}), {}), kNoCity);
}

TEST_F(OtherTables, MarksGoAlongBetweenTableAndMapAndTheFormIsRemembered) {
    // A blank country, with the cities in rows.
    ReplaceFile("FMAP.JX", Bytes(PlanarImageBytes(kCountryMapSize)));
    // Ten cities to a row, 28 pixels apart, with rows 40 pixels apart from y = 100: city 9 is at
    // (252, 100), city 12 at (56, 140). Spread out like this, a click 10 pixels in hits the
    // intended city.
    for (const CityId city : AllCities())
        GetCityProfile(city).country_point = {city.number() % 10 * 28, city.number() / 10 * 40 + 100};
    const auto click_city = [this](int number) { ClickInWindow(GetCityMapPoint(CityId{number}) + Point{10, 10}); };
    const CityList cities = Cities({9, 2, 5});
    const Bytes backdrop = ScreenPixels();
    // Row 0 is city 2, marked in the table, and city 9 is then marked on the map. Back in the
    // table, row 1 is city 5, which the limit of two refuses. OK is finally pressed on the map.
    ClickRow(0);
    ClickControl(kMoreButtonId);
    click_city(9);
    ClickControl(kMoreButtonId);
    ClickRow(1);  // Beyond the limit.
    ClickControl(kMoreButtonId);
    ClickOk();
    EXPECT_EQ(SelectCitiesMulti(cities, 2, {}), Cities({2, 9}));

    // No switch is needed here, because the city table opens as the map it was left as.
    click_city(5);
    EXPECT_EQ(SelectCityFromTable(cities, {}), CityId{5});

    // The ruler table does not share that memory and starts as a table, so it has to be switched
    // first. City 2 then stands for the force that owns it.
    ClickControl(kMoreButtonId);
    click_city(2);
    EXPECT_EQ(SelectRulerFromTable({world.AddForce({3}), force}, {}), force);
    EXPECT_TRUE(ScreenPixels() == backdrop);
}

TEST_F(OtherTables, RulersSortByTheirHostilityTowardTheViewer) {
    const ForceId mild = world.AddForce({3});
    const ForceId bitter = world.AddForce({4});
    AddForceHostility(bitter, force, 30);
    // Hostility in the opposite direction must not count. If it did, mild with 50 would come
    // before bitter with 30.
    AddForceHostility(force, mild, 50);
    ClickControl(TableWindow::kSort);
    ClickMenuRow(ToNumber(RulerColumn::kHostility));
    ClickControl(TableWindow::kMarkAll);
    ClickOk();
    // The viewer itself comes first, then the others from the most hostile down.
    EXPECT_EQ(RunRulerTable({mild, bitter, force}, 3, {.viewer = force}), (ForceList{force, bitter, mild}));
}

TEST_F(OtherTables, RanksStartWithTheHighest) {
    // The list is given out of order; rank number 0 is the highest and takes the first row.
    ClickRow(0);
    EXPECT_EQ(SelectGeneralRank(force, {RankId{54}, RankId{0}, RankId{20}}, {}), RankId{0});
}

}  // namespace
}  // namespace tessaral
