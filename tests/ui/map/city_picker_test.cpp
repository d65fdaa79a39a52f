/*
 * Tests choosing cities, or forces by way of their cities, on a map that can replace the selection
 * table. The More button switches between table and map, and marks carry over. Input is queued
 * first and then consumed by the selection call, whose result is compared.
 */
#include "ui/map/city_picker.h"

#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/map_screen_test.h"
#include "ui/tables/city_selection.h"
#include "ui/tables/ruler_selection.h"

namespace tessaral {
namespace {

using CityPickerTest = MapScreenTest;

TEST_F(CityPickerTest, MarksListedCitiesUpToTheLimitAndHandsThemBackToTheTable) {
    const Bytes before = ScreenPixels();
    ClickControl(kMoreButtonId);
    // City 9 is not in the list and is ignored. 12 and 5 use up the limit of two, so 20 is
    // refused; the second click on 5 frees a place, which 3 takes. This leaves 3 and 12.
    for (const int city : {9, 12, 5, 20, 5, 3}) ClickCityInPicker(CityId{city});
    input.Linger(std::chrono::milliseconds(200)).Then([&] { SaveFrame("picker_cities"); });
    ClickControl(kMoreButtonId);
    ClickControl(kOkButtonId);
    EXPECT_EQ(SelectCitiesMulti(Cities({20, 12, 5, 3}), 2, {}), Cities({3, 12}));
    EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(CityPickerTest, ASingleChoiceFollowsTheHeldButtonFromCityToCity) {
    constexpr Point kOpenSea{340, 250};
    // The offset of 9 pixels moves the pointer from the city's corner point onto the city itself.
    const Point third = GetCityMapPoint(CityId{3}) + Point{9, 9};
    ClickControl(kMoreButtonId);
    // With a single choice, releasing the button ends the selection without OK. Released over the
    // sea, it keeps the last city touched.
    DragInWindow(third, kOpenSea);
    EXPECT_EQ(SelectCityFromTable(CollectAllCities(), {}), CityId{3}) << "off every city is no other city";

    // The table opens as the picker that it was left as.
    DragInWindow(third, GetCityMapPoint(CityId{12}) + Point{9, 9});
    EXPECT_EQ(SelectCityFromTable(CollectAllCities(), {}), CityId{12});
}

TEST_F(CityPickerTest, AnyCityOfAForceStandsForIt) {
    ClickControl(kMoreButtonId);
    input.Then([&] { SaveFrame("picker_forces"); });
    // Takes the last city in the force's chain to show that the click need not be on a particular
    // one.
    ClickCityInPicker(ListForceCityChain(ForceId{2}).back());
    EXPECT_EQ(SelectRulerFromTable(CollectAllForces(), {}), ForceId{2});
}

}  // namespace
}  // namespace tessaral
