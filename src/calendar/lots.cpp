/*
 * Draws cities by lot, with a limit on their number, a chance for each city, or a random score
 * that ranks them.
 */
#include "calendar/lots.h"

#include "core/records/city.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "framework/base/random.h"

namespace tessaral {

CityList KeepAtMost(int limit, CityList cities) {
    if (std::ssize(cities) > limit) {
        ShuffleCityList(cities);
        cities.resize(limit);
    }
    return cities;
}

CityList DrawCities(int percent, int limit) {
    return KeepAtMost(limit, CollectAllCitiesKeyed(CityFilter::kAll, [&](CityId) { return ChancePercent(percent); }));
}

CityId PickRefuge(const CityList& cities, ForceId former_force) {
    // With draws of 0 to 99, a city of the former force scores 1 to 100 and every other city 101
    // to 200, so the former force's land is picked only when nothing else is listed.
    return PickHighest(cities,
                       [&](CityId city) { return RandomBelow(100) + (GetCityOwner(city) == former_force ? 1 : 101); });
}

CityId PickRandomNeighbour(CityId city) { return RandomEntry(CollectCities(CityFilter::kAdjacent, city)); }

}  // namespace tessaral
