// The computer as the invader: one unit keeps the depot, and the others storm the castles.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Acts on the latest analysis. False when the unit found nothing to do.
bool RunAttackerStrategies(OfficerId unit);

}  // namespace tessaral
