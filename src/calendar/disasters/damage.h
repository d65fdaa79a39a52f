// The kinds of harm that riots and disasters do to a city. Each leaves so many percent of what there was.
#pragma once

#include "core/records/city_record.h"
#include "core/records/ids.h"

namespace tessaral {

/// A player's city keeps less, the harder the game.
int PercentSpared(CityId city, int usual, int less_per_difficulty);

void ScaleCityAttribute(CityId city, CityAttribute attribute, int percent);
/// Up to 9 percent more are left, by a draw of its own.
void ScaleCityAttributeRoughly(CityId city, CityAttribute attribute, int least_percent);
void ScaleCityReserve(CityId city, int percent);
void ScaleOfficerSoldiers(OfficerId officer, int percent);
void ScaleGarrison(CityId city, int percent);

/// The smallest towns lose nobody.
bool CanLosePopulation(CityId city);
void ScaleCityPopulation(CityId city, int percent);

}  // namespace tessaral
