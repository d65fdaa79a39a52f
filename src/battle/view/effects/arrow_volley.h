// A flight of arrows from one unit to another.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// The larger the unit, the more arrows. Nothing unless both units are in view.
void AnimateArrowVolley(OfficerId from, OfficerId to, bool fire);

}  // namespace tessaral
