// What every month does to the cities.
#pragma once

namespace tessaral {

/// Growth, the marks of last month's commands, and unrest that runs out.
void UpdateCitiesMonthly();
/// In January the past year's weather is forgotten; plague stays.
void ClearYearlyCityFlags();

}  // namespace tessaral
