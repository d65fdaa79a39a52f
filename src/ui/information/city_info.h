// The window on one city and its owner.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Nothing for kNoCity.
void ShowCityInfo(CityId city);

}  // namespace tessaral
