#include "battle/state/terrain.h"

#include <array>

namespace tessaral {
namespace {

/// By the family of the formation: flat, hills, water.
using ByFamily = std::array<int, 3>;

struct Ground {
    ByFamily entry_cost;
    ByFamily defence;
};

constexpr std::array<Ground, kTerrainCount> kGrounds{{
    {},                         // obstacle
    {{2, 5, 5}, {12, 5, 1}},    // plain
    {{2, 4, 4}, {10, 4, 1}},    // rough
    {{4, 2, 6}, {5, 10, 1}},    // forest
    {{5, 2, 8}, {4, 12, 1}},    // mountain
    {{8, 8, 2}, {1, 1, 12}},    // water
    {{6, 6, 2}, {3, 3, 10}},    // marsh
    {{5, 5, 5}, {12, 12, 12}},  // castle
    {{5, 5, 5}, {16, 16, 8}},   // fort
}};

}  // namespace

std::optional<int> GetBaseEntryCost(TerrainType family, Terrain terrain) {
    if (!IsPassable(terrain)) return std::nullopt;
    return kGrounds[ToNumber(terrain)].entry_cost[ToNumber(family)];
}

int GetBaseTerrainDefence(TerrainType family, Terrain terrain) {
    return IsPassable(terrain) ? kGrounds[ToNumber(terrain)].defence[ToNumber(family)] : 0;
}

}  // namespace tessaral
