// The personnel commands: rewards, treasures, appointments, sharing out a city's reserve, and banquets.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// `item` is 0..4, in that order. True when the force's figures may have changed.
bool CommandPersonnelGroup(int item);

/// The player moves soldiers between the city's reserve and its officers. False when he cancels.
bool DistributeCityReserve(CityId city, bool allow_cancel);

}  // namespace tessaral
