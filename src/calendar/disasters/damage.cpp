/*
 * Cuts a city's attributes, reserve, soldiers and population to a percentage of what they were,
 * and works out a lower percentage for a player's city. Callers pass the share that is left, not
 * the share lost, so 95 takes away a twentieth.
 */
#include "calendar/disasters/damage.h"

#include "core/records/city.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kLeastPopulationToLose = 500;

}  // namespace

// With usual 80 and less_per_difficulty 5, a player's city at difficulty 2 keeps 70 percent,
// another city 80.
int PercentSpared(CityId city, int usual, int less_per_difficulty) {
    return IsPlayerCity(city) ? usual - less_per_difficulty * GetDifficulty() : usual;
}

void ScaleCityAttribute(CityId city, CityAttribute attribute, int percent) {
    SetCityAttribute(city, attribute, PercentOf(GetCityAttribute(city, attribute), percent));
}

void ScaleCityAttributeRoughly(CityId city, CityAttribute attribute, int least_percent) {
    ScaleCityAttribute(city, attribute, least_percent + RandomBelow(10));
}

void ScaleCityReserve(CityId city, int percent) { SetCityReserve(city, GetCityReserve(city) * percent / kPercent); }

void ScaleOfficerSoldiers(OfficerId officer, int percent) {
    SetOfficerSoldiers(officer, PercentOf(GetOfficerSoldiers(officer), percent));
}

void ScaleGarrison(CityId city, int percent) {
    for (OfficerId officer : CollectCityOfficers(OfficerFilter::kServing, city)) ScaleOfficerSoldiers(officer, percent);
}

bool CanLosePopulation(CityId city) { return GetCityPopulation(city) >= kLeastPopulationToLose; }

// The extra 1 is added after the cut: 500 people at 98 percent become 491. At 499 or fewer the
// number stays as it is.
void ScaleCityPopulation(CityId city, int percent) {
    if (CanLosePopulation(city)) SetCityPopulation(city, PercentOf(GetCityPopulation(city), percent) + 1);
}

}  // namespace tessaral
