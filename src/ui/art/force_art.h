// How a force shows on the maps: its colour pattern, and the banner that flies over its cities.
#pragma once

#include "ui/art/pixel_grid.h"

namespace tessaral {

/// A fill pattern of two rows, in the colours that no season changes.
using ForcePattern = PlanarArt<8, 2>;

/// By `GetForceColour`: 24 patterns, and the neutral one for any other number.
const ForcePattern& GetForcePattern(int colour);

inline constexpr int kCityMarkerSize = 32;

/// Its corner lies 16 pixels above a city's point on the strategic map, with x rounded down to a multiple of 8.
extern const PlanarArt<kCityMarkerSize, kCityMarkerSize> kCityMarkerArt;
/// The marker's cloth, which takes the owner's pattern.
extern const MonoArt<kCityMarkerSize, kCityMarkerSize> kCityMarkerMask;

}  // namespace tessaral
