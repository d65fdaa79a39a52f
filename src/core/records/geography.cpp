/*
 * Answers questions about the fixed map from constant tables. The road table has one row per city,
 * found by the city's index, while the entries in it and in the terrain lists are city numbers
 * starting at 1. Each road is entered in the rows of both its cities, so a change to one row needs
 * the matching change in the other.
 */
#include "core/records/geography.h"

#include <algorithm>
#include <span>

namespace tessaral {
namespace {

// 0 fills a row.
constexpr int kRoads[kCityCount][kMaxNeighbours] = {
    {2},                       // 1
    {1, 3, 5},                 // 2
    {2, 4, 5},                 // 3
    {3, 7, 11},                // 4
    {2, 3, 6, 8},              // 5
    {5, 7, 8, 9},              // 6
    {4, 6, 9, 10, 11, 19},     // 7
    {5, 6, 17},                // 8
    {6, 7, 10, 18, 20},        // 9
    {7, 9, 18, 19, 20},        // 10
    {4, 7, 12, 19, 22},        // 11
    {11, 13},                  // 12
    {12, 14, 22, 38, 39},      // 13
    {13, 15},                  // 14
    {14, 16, 39},              // 15
    {15},                      // 16
    {8, 18, 32, 33},           // 17
    {9, 10, 17, 20, 32},       // 18
    {7, 10, 11, 20},           // 19
    {9, 10, 18, 19, 21},       // 20
    {20, 22, 32},              // 21
    {11, 13, 21, 23},          // 22
    {22, 24, 25},              // 23
    {23, 25, 26, 27},          // 24
    {23, 24, 38, 42},          // 25
    {24, 27, 29, 36, 37},      // 26
    {24, 26, 28, 29, 37, 42},  // 27
    {27, 29, 31, 42},          // 28
    {26, 27, 28, 30, 31, 37},  // 29
    {29, 31},                  // 30
    {28, 29, 30},              // 31
    {17, 18, 21, 33, 36},      // 32
    {17, 32, 34, 36},          // 33
    {33, 35},                  // 34
    {34},                      // 35
    {26, 32, 33, 37, 47},      // 36
    {26, 27, 29, 36, 47, 46},  // 37
    {13, 25, 39, 40},          // 38
    {13, 15, 38, 40},          // 39
    {38, 39, 41},              // 40
    {40, 43, 44},              // 41
    {25, 27, 28, 43},          // 42
    {41, 42},                  // 43
    {41, 45},                  // 44
    {44},                      // 45
    {37},                      // 46
    {36, 37},                  // 47
};

// No city is in both lists. A city in neither counts as flat, so only the exceptions are listed.
constexpr int kHillCities[] = {5, 10, 15, 16, 17, 21, 23, 42, 43, 46};
constexpr int kWaterCities[] = {11, 26, 28, 29, 30, 33, 35, 36, 37, 44, 45, 47};

bool IsAmong(CityId city, std::span<const int> numbers) {
    return std::find(numbers.begin(), numbers.end(), city.number()) != numbers.end();
}

}  // namespace

Neighbours GetFixedNeighbours(CityId city) {
    Neighbours neighbours;
    // Must precede the table access: kNoCity is 255, whose index of 254 lies far beyond the 47
    // rows.
    if (!city.valid()) return neighbours;
    const auto& roads = kRoads[city.index()];
    // Stops at the first 0 or at the end of a full row. City 1 has the row {2}, so only its first
    // slot is set and the others keep their default.
    for (int i = 0; i < kMaxNeighbours && roads[i] != 0; ++i) neighbours[i] = CityId{roads[i]};
    return neighbours;
}

// kNoCity also gives kFlat, because it is in neither list.
TerrainType GetCityTerrainType(CityId city) {
    if (IsAmong(city, kHillCities)) return TerrainType::kHills;
    return IsAmong(city, kWaterCities) ? TerrainType::kWater : TerrainType::kFlat;
}

}  // namespace tessaral
