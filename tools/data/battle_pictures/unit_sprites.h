// A unit's sprite: figures standing where the plan of its formation marks them, turned to face each way.
#pragma once

#include "battle/state/grid.h"
#include "core/records/formations.h"
#include "tools/data/picture/picture_kit.h"

namespace tessaral::tools {

/// Whatever is blue in it takes the side's colour.
Image DrawUnitSprite(const PictureKit& kit, Formation formation, Facing facing);

}  // namespace tessaral::tools
