// The game area as a window onto the strategic map. To show the map after another screen:
//
//     ResetMapView();
//     ScrollMapToCity(capital);
//
// Everything that takes a city does nothing for kNoCity.
#pragma once

#include "core/records/ids.h"
#include "framework/base/geometry.h"
#include "ui/screen/scroll_cursor.h"

namespace tessaral {

/// The view moves by this many pixels at a time.
inline constexpr int kMapScrollStep = 16;

/// The point of the map that lies in the screen's top left corner, and the furthest that it can go.
Point GetMapViewOrigin();
Point GetMapViewLimit();

/// Back to the map's corner; paints the game area and fades to the season's colours.
void ResetMapView();
/// These two paint over whatever is there, the status panel included.
void RepaintWholeMapView();
void RefreshMapArea(const Rect& area);

/// These move the map under the command panel and the status panel. No other window may be shown.
void ScrollMapStep(ScrollDirection direction);
void ScrollMapTo(Point origin);
/// Brings the city as near to the middle as the map's edges allow. False when there was no need to move.
bool ScrollMapToCity(CityId city);

/// After the city has changed hands: renews its marker, on the screen too where nothing covers it.
void RedrawCityOnMap(CityId city);

/// The city that shows at a point of the screen; none under a window.
CityId FindCityAtViewPoint(Point point);

}  // namespace tessaral
