// What a city brings its owner and what it costs him. All are 0 for an unowned city; income needs a governor too.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// For the present season.
int GetCityGoldIncome(CityId city);
int GetCityHarvest(CityId city);
int GetCityGoldUpkeep(CityId city);
int GetCityFoodUpkeep(CityId city);

}  // namespace tessaral
