/*
 * Covers the scrolling map behind the main screen's windows: how far it scrolls, how cities are
 * drawn and hit, and how animations clean up. The parameterised tests repeat the scrolling and
 * animation checks on three screen sizes. Most tests move a city by writing its map point, then
 * compare the view's origin or captured pixels. Because the map is drawn around panels, many
 * checks also ask that panel pixels stay untouched and that the map shows everywhere else.
 */
#include "ui/map/map_view.h"

#include <set>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/rules/territory.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/map_screen_test.h"
#include "ui/art/force_art.h"
#include "ui/main_screen/edge_scroll.h"
#include "ui/main_screen/main_screen.h"
#include "ui/main_screen/status_panel.h"
#include "ui/map/map_animation.h"
#include "ui/map/map_picture.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr CityId kCity{1};

// Changes only the record. Markers already drawn stay where they were until the map is redrawn.
void PlaceCity(CityId city, Point point) { GetCityProfile(city).main_map_point = point; }

Bytes PixelsIn(const Rect& area) { return GetMainContext().CaptureScreenRect256(area); }

// One screen size with the greatest origin the view can reach on it, and the scroll direction
// expected near its lower right corner while the view is still at the map's start.
struct ScreenCase {
    Point size;
    Point furthest_origin;
    ScrollDirection at_lower_right_corner;
};

class MapOnEveryScreenTest : public MapScreenTest, public testing::WithParamInterface<ScreenCase> {
protected:
    MapOnEveryScreenTest() : MapScreenTest(GetParam().size) {}
};

// The whole map fits on the wide screen, so its origin stays at (0, 0) and no edge scrolls.
INSTANTIATE_TEST_SUITE_P(
    Screens, MapOnEveryScreenTest,
    testing::Values(ScreenCase{kUsualScreen, {160, 112}, ScrollDirection::kDown | ScrollDirection::kRight},
                    ScreenCase{kSmallScreen, {160, 192}, ScrollDirection::kDown | ScrollDirection::kRight},
                    ScreenCase{kWideScreen, {0, 0}, ScrollDirection::kNone}));

TEST_P(MapOnEveryScreenTest, ScrollsToTheMapsEdgeUnderAnIntactPanel) {
    for (const Point point : {Point{0, 0}, Point{17, 391}, Point{40, 200}}) {
        EXPECT_EQ(ColourAt(point), PlainMapColour(point));
    }
    EXPECT_EQ(MainScreenEdgeScrollDirection(GetParam().size - Point{2, 2}), GetParam().at_lower_right_corner);
    // At the map's start there is nothing further up or left, so the upper left corner gives no
    // direction on any of the sizes.
    EXPECT_EQ(MainScreenEdgeScrollDirection({1, 1}), ScrollDirection::kNone);

    ShowCommandPanel();
    SaveFrame("main_screen_" + std::to_string(GetParam().size.y));
    const Rect panel = FrontWindow().ScreenRect();
    const Bytes panel_pixels = PixelsIn(panel);
    // So near the map's lower right corner that centring the city would go past the end; the
    // origin has to stop at the limit.
    PlaceCity(kCity, {760, 550});
    // The result says whether the view moved. On the wide screen it is false at once, elsewhere
    // only for the repeated call below.
    EXPECT_EQ(ScrollMapToCity(kCity), GetParam().furthest_origin != Point{});
    EXPECT_EQ(GetMapViewOrigin(), GetParam().furthest_origin);
    EXPECT_FALSE(ScrollMapToCity(kCity));
    EXPECT_EQ(PixelsIn(panel), panel_pixels);
    EXPECT_TRUE(ShowsMapAroundWindows());

    // Going back to the start and then hiding the panel shows that the map is repainted where the
    // panel had covered it.
    ScrollMapTo({});
    HideCommandPanel();
    EXPECT_TRUE(ShowsMapAroundWindows());
}

TEST_P(MapOnEveryScreenTest, AnAnimationLeavesTheScreenAsItWas) {
    const CityId capital = GetForceCapital(force);
    // Scrolling to the capital and drawing the status panel come first, so that the picture kept
    // for comparison is already the one to which the animation should return.
    ScrollMapToCity(capital);
    RedrawStatusPanel();
    const Bytes before = ScreenPixels();
    for (const MapAnimation animation : {MapAnimation::kRevolt, MapAnimation::kInvasion}) {
        // Runs while the animation below is playing, when the status panel is gone and the screen
        // no longer shows just the plain map.
        DuringPause([&] {
            EXPECT_FALSE(IsStatusPanelOnMap());
            EXPECT_FALSE(ShowsMapAroundWindows());
        });
        PlayMapAnimationAtCity(capital, animation);
        EXPECT_EQ(ScreenPixels(), before);
    }
}

using MapViewTest = MapScreenTest;

TEST_F(MapViewTest, CentresACityOnWholeSteps) {
    PlaceCity(kCity, {400, 300});
    ScrollMapToCity(kCity);
    // Both coordinates of the origin are multiples of 16.
    EXPECT_EQ(GetMapViewOrigin(), (Point{96, 64}));
}

TEST_F(MapViewTest, TheMarkerFollowsTheOwnerAndSparesTheStatusPanel) {
    SetCityOwner(kCity, kNoForce);
    PlaceCity(kCity, {140, 96});
    // The city was moved and lost its owner behind the map's back, so the markers are drawn anew,
    // then the view, and last the status panel that lies over it.
    RedrawAllCityMarkers();
    RepaintWholeMapView();
    RedrawStatusPanel();
    const Bytes unowned = ScreenPixels();
    const Bytes status_panel = PixelsIn(kStatusPanelRect);

    SetCityOwner(kCity, force);
    RedrawCityOnMap(kCity);
    EXPECT_NE(ScreenPixels(), unowned);
    // Changing the owner must alter the map but not a pixel inside the status panel's area.
    EXPECT_EQ(PixelsIn(kStatusPanelRect), status_panel);
    EXPECT_TRUE(ShowsMapAroundWindows());

    SetCityOwner(kCity, kNoForce);
    RedrawCityOnMap(kCity);
    EXPECT_EQ(ScreenPixels(), unowned);
}

TEST_F(MapViewTest, AnOwnedCityIsAlsoHitOnItsMarker) {
    PlaceCity(kCity, {40, 400});
    // With this origin the city at (40, 400) appears at (40 - 16, 400 - 32) = (24, 368). Its area
    // reaches to (56, 400) inclusive, and one pixel above 368 already misses.
    ScrollMapTo({16, 32});
    SetCityOwner(kCity, kNoForce);
    EXPECT_EQ(FindCityAtViewPoint({24, 368}), kCity);
    EXPECT_EQ(FindCityAtViewPoint({56, 400}), kCity);
    EXPECT_EQ(FindCityAtViewPoint({24, 367}), kNoCity);
    // An owner adds a marker above the city that can be hit too, raising the upper edge by 16,
    // from 368 to 352.
    SetCityOwner(kCity, force);
    EXPECT_EQ(FindCityAtViewPoint({24, 352}), kCity);
    EXPECT_EQ(FindCityAtViewPoint({24, 351}), kNoCity);

    // The city now appears at (384, 168), so (390, 170) would hit it, but the command panel covers
    // that point.
    PlaceCity(kCity, {400, 200});
    ShowCommandPanel();
    EXPECT_EQ(FindCityAtViewPoint({390, 170}), kNoCity);
}

TEST(ForceArtTest, NoTwoForcesLookAlike) {
    std::set<ForcePattern> patterns;
    // The bound is included because cities without an owner have a pattern of their own. A set
    // drops duplicates, so its size equals the number of colours only if all patterns differ.
    for (int colour = 0; colour <= kUnownedColour; ++colour) patterns.insert(GetForcePattern(colour));
    EXPECT_EQ(patterns.size(), kUnownedColour + 1);
}

}  // namespace
}  // namespace tessaral
