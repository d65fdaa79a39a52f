// A battlefield as its source in data/battlefields/ draws it; docs/data/battlefields.md has the legend.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/state/grid.h"
#include "battle/state/terrain.h"
#include "tools/data/world/cities.h"

namespace tessaral::tools {

/// What is seen on a cell. Several of these are the same terrain to the rules.
enum class Scenery : std::uint8_t {
    kMeadow,
    kRoad,
    kBridge,
    kFarm,
    kVillage,
    kRough,
    kForest,
    kHill,
    kWater,
    kMarsh,
    kCastle,
    kFort,
    kCrag,
    kWall,
};

Terrain TerrainOf(Scenery scenery);

struct FieldPlan {
    CityId city;
    Grid<Scenery> scenery;
    Grid<Zone> zones;
    SourcePlace place;
    std::array<SourcePlace, kMapRows> row_places;

    Terrain TerrainAt(Cell cell) const { return TerrainOf(scenery[cell]); }
};

FieldPlan ReadFieldPlan(const Field& file, const std::vector<City>& cities);

/// One plan for each city, in the order of their numbers.
std::vector<FieldPlan> ReadFieldPlans(const std::filesystem::path& folder, const std::vector<City>& cities);

}  // namespace tessaral::tools
