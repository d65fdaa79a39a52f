// The computer as the defender: it mans the castles, covers its ruler, and sallies when it is the stronger.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Acts on the latest analysis. False when the unit found nothing to do.
bool RunDefenderStrategies(OfficerId unit);

}  // namespace tessaral
