// The fixture for tests that need the strategic map: the first scenario with the first force in turn as a player's,
// and the map on the screen. The map files are made up, with a pattern in which any misplaced pixel shows.
#pragma once

#include "core/records/ids.h"
#include "tests/support/ui/screen_test.h"

namespace tessaral {

class MapScreenTest : public ScreenTest {
protected:
    explicit MapScreenTest(Point surface = kUsualScreen);

    /// The colour of the made-up map at one of its points.
    static int PlainMapColour(Point point);
    /// Whether the screen shows the map in memory wherever no window and no status panel covers it.
    static testing::AssertionResult ShowsMapAroundWindows();

    /// Steps of the script. The first takes the city's place in the view, the second its place on the open picker.
    void ClickCityOnMap(CityId city);
    void ClickCityInPicker(CityId city);

    const ForceId force{1};
};

}  // namespace tessaral
