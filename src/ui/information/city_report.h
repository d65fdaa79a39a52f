// The box that tells the player what the development command has achieved.
#pragma once

#include <array>

#include "core/records/ids.h"

namespace tessaral {

/// Development, flood control, commerce and defence.
using CityValues = std::array<int, 4>;

CityValues GetCityValues(CityId city);
void ReportCityValueChanges(CityId city, const CityValues& before);

}  // namespace tessaral
