// data/world/cities.toml: the cities as they are in every scenario.
#pragma once

#include <string>
#include <vector>

#include "core/records/city_record.h"
#include "tools/data/world/field.h"

namespace tessaral::tools {

struct City {
    CityId id;
    CityProfile profile;
    int population = 0;  ///< In hundreds, before the wars.
    int defence = 0;
};

/// In the order of their numbers. Checks the roads against the game's, and the points against the two maps.
std::vector<City> ReadCities(const Field& file);

const City& FindCity(const std::vector<City>& cities, const std::string& name, const Field& where);

}  // namespace tessaral::tools
