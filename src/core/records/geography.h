// What is the same in every scenario: the roads, and the lie of the land around each city.
#pragma once

#include "core/records/city_record.h"
#include "core/records/formations.h"
#include "core/records/ids.h"

namespace tessaral {

/// The roads from a city. Every city profile holds exactly these, in this order.
Neighbours GetFixedNeighbours(CityId city);

TerrainType GetCityTerrainType(CityId city);

/// The dry north-west, cities 14..16.
constexpr bool IsDryCity(CityId city) { return city >= CityId{14} && city <= CityId{16}; }
/// The basin of Shu, cities 40..43.
constexpr bool IsShuCity(CityId city) { return city >= CityId{40} && city <= CityId{43}; }
/// The far south-west, cities 44 and 45.
constexpr bool IsNanmanCity(CityId city) { return city == CityId{44} || city == CityId{45}; }

}  // namespace tessaral
