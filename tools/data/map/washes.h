// The first blocks of the print: the ground, graded from desert to jungle, and the sea, from the shore to the deep.
#pragma once

#include "tools/data/map/atlas.h"
#include "tools/data/map/inks.h"

namespace tessaral::tools {

/// Covers the whole map.
Image WashGround(const Atlas& atlas, const MapInks& inks);

/// Clear wherever `land` is not. Offshore, the pixels that the tile `waves` sets are crests.
Image WashSea(const Atlas& atlas, const MapInks& inks, const Image& land, const Image& waves);

}  // namespace tessaral::tools
