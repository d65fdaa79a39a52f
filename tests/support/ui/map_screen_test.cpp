/*
 * Writes map files with a computed pattern, loads the first scenario over them and compares the
 * screen with the map in memory. The files must be replaced before `LoadMainWindowData` runs, so
 * that the made-up map is the one on show.
 */
#include "tests/support/ui/map_screen_test.h"

#include "core/files/scenarios.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/turn.h"
#include "framework/files/game_files.h"
#include "framework/graphics/color_mode.h"
#include "framework/images/image_forms.h"
#include "framework/views/view_list.h"
#include "ui/art/map_layout.h"
#include "ui/main_screen/main_screen.h"
#include "ui/main_screen/status_panel.h"
#include "ui/map/map_picture.h"
#include "ui/map/map_view.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {

MapScreenTest::MapScreenTest(Point surface) : ScreenTest(surface) {
    constexpr int kStripPixels = kMapStripWidth * kMapSize.y;
    Bytes bytes(std::size_t{kMapSize.x} * kMapSize.y);
    // Four planes of one bit make half a byte for each pixel.
    Bytes planes(bytes.size() / 2);
    for (int index = 0; index < std::ssize(bytes); ++index) {
        // Both files store the map in vertical strips, one after the other, each row by row from
        // the top.
        const int strip = index / kStripPixels;
        const int within = index % kStripPixels;
        const int colour = PlainMapColour({strip * kMapStripWidth + within % kMapStripWidth, within / kMapStripWidth});
        bytes[index] = PixelOf16Color(colour);
        for (int plane = 0; plane < kPlanesOf16Colors; ++plane) {
            // Within a strip the planes follow one another whole. Strip 1, plane 2, pixel 5 is
            // thus bit 6 * kStripPixels + 5, counted from the top bit of each byte.
            const int bit = (strip * kPlanesOf16Colors + plane) * kStripPixels + within;
            if ((colour >> plane & 1) != 0) planes[bit / 8] |= 0x80 >> bit % 8;
        }
    }
    ReplaceFile("MAP256.JX", bytes);
    ReplaceFile("MAINMAP.JX", planes);
    ReplaceFile("FMAP.JX", ColorsToPlanarImage(Bytes(bytes.size(), colour::kSand), kCountryMapSize));

    EXPECT_TRUE(LoadScenario(1).ok());
    SetForcePlayer(force);
    SetCurrentForce(force);
    SetCurrentRuler(GetForceRuler(force));
    LoadMainWindowData();
    ResetMapView();
}

int MapScreenTest::PlainMapColour(Point point) {
    // Gives 1 to 4, never 0. At (200, 100) the terms are 5, 3 and 2; their sum 10 leaves 2, hence
    // colour 3. The product term keeps the pattern from repeating evenly.
    return 1 + (point.x / 37 + point.y / 29 + point.x * point.y / 9973) % 4;
}

testing::AssertionResult MapScreenTest::ShowsMapAroundWindows() {
    const Point origin = GetMapViewOrigin();
    for (int y = 0; y < GetGameArea().h; ++y) {
        const ByteSpan map_row = GetMapRow(origin.y + y);
        for (int x = 0; x < GetGameArea().w; ++x) {
            // A pixel that matches passes even under a window; only a mismatch needs an excuse.
            if (GetSurfacePixel({x, y}) == map_row[origin.x + x] || AnyViewOverlaps({x, y, 1, 1})) continue;
            if (IsStatusPanelOnMap() && RectContainsPoint({x, y}, kStatusPanelRect)) continue;
            return testing::AssertionFailure() << "not the map at " << x << ", " << y;
        }
    }
    return testing::AssertionSuccess();
}

void MapScreenTest::ClickCityOnMap(CityId city) {
    // The point is worked out when the step runs, since earlier steps may have scrolled the view.
    input.Then([this, city] {
        const Point point = GetCityMainMapPoint(city) - GetMapViewOrigin() + Point{16, 8};
        input.Click({point.x, point.y});
    });
}

void MapScreenTest::ClickCityInPicker(CityId city) { ClickInWindow(GetCityMapPoint(city) + Point{10, 10}); }

}  // namespace tessaral
