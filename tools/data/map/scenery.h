// Mountains, woods, fields and dunes: small pieces strewn over their belts, the nearer in front of the farther.
#pragma once

#include "tools/data/map/atlas.h"
#include "tools/data/map/inks.h"
#include "tools/data/picture/picture_kit.h"

namespace tessaral::tools {

/// Draws on the washed ground. No piece touches the `water`, or stands on ground that is `taken` by a road or a town.
void StrewScenery(Image& ground, const Atlas& atlas, const MapInks& inks, const PictureKit& kit, const Image& water,
                  const Image& taken);

}  // namespace tessaral::tools
