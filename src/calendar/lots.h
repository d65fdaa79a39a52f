// The ways in which events draw cities by lot.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// All of them, or that many drawn at random.
CityList KeepAtMost(int limit, CityList cities);
/// Every city has that chance to be among them.
CityList DrawCities(int percent, int limit);

/// Where an officer goes who turns his back on a force: into another's land, if any of the cities is.
CityId PickRefuge(const CityList& cities, ForceId former_force);
CityId PickRandomNeighbour(CityId city);

}  // namespace tessaral
