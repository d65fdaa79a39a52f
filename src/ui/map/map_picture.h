// The strategic map in memory, with the owners' markers painted into it. Until it is loaded it is black.
#pragma once

#include "core/records/ids.h"
#include "framework/base/bytes.h"
#include "framework/base/geometry.h"

namespace tessaral {

/// How far an owner's marker reaches above the town.
inline constexpr int kCityMarkerRise = 16;

/// Reads the map for the screen's number of colours, and paints the markers. See also `LoadMainWindowData`.
void LoadMapPicture();

/// Gives the city its owner's marker, or the plain map when it has no owner. The screen is not touched.
void PaintCityMarker(CityId city);
/// After a game has been loaded; the caller repaints the view.
void RedrawAllCityMarkers();

/// Where on the map the city's marker stands.
Rect GetCityMarkerRect(CityId city);

/// The pixel values of one line of the map.
ByteSpan GetMapRow(int y);

}  // namespace tessaral
