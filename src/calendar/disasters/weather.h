// The year's weather is settled in January. Storms and floods are felt in April, the harvest in July.
#pragma once

namespace tessaral {

/// Marks the cities of a typhoon's path, of a flooded basin, and of a good harvest or else a poor one.
void RollYearsWeather();

void ReportTyphoons();
void ReportFloods();
/// These two also set the price of provisions.
void ReportGoodHarvests();
void ReportPoorHarvests();

}  // namespace tessaral
