// The year that an officer spends on the road.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// He wanders on; something may befall him in his third and ninth month, he writes home in the sixth, and after the
/// twelfth he returns.
void RunTrainingMonth(OfficerId officer);

}  // namespace tessaral
