// The fictional mode: at the start of a game, draws anew whatever the player has released from history.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// In a historical game it only turns all the switches off.
void ApplyFictionalMode();

/// Where an officer without a history makes his home.
CityId DrawAnyCity();

}  // namespace tessaral
