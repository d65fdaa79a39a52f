// Prints a map as a woodblock printer would: one block over another, from the ground to the names.
#pragma once

#include "tools/data/map/atlas.h"
#include "tools/data/map/inks.h"
#include "tools/data/picture/picture_kit.h"

namespace tessaral::tools {

/// The colours of the result are those of `inks`, with which `kit` was made.
Image PrintMap(const Atlas& atlas, const MapInks& inks, const PictureKit& kit);

}  // namespace tessaral::tools
