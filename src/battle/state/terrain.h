// The kinds of ground, the deployment zones, and what each ground means to each family of formations.
#pragma once

#include <cstdint>
#include <optional>

#include "core/records/formations.h"

namespace tessaral {

/// Stored in four bits. The values above `kFort` are further obstacles.
enum class Terrain : std::uint8_t { kObstacle, kPlain, kRough, kForest, kMountain, kWater, kMarsh, kCastle, kFort };
constexpr int kTerrainCount = 9;

constexpr bool IsPassable(Terrain terrain) { return terrain != Terrain::kObstacle && terrain <= Terrain::kFort; }

/// A deployment zone. 0..5 are the approaches from the battle city's neighbours, in the order of its neighbour list;
/// 6..10 are the defenders' area, where the computer prefers the higher numbers.
using Zone = std::uint8_t;
constexpr Zone kApproachZoneCount = 6;
constexpr Zone kDefenderZone = 6;
constexpr Zone kInnermostDefenderZone = 10;
constexpr Zone kNoZone = 255;

/// The move points that entering such ground costs; nothing for an obstacle.
std::optional<int> GetBaseEntryCost(TerrainType family, Terrain terrain);

/// The cover that such ground gives; 0 for an obstacle. In battle a castle's depends on the city: `GetTerrainDefence`.
int GetBaseTerrainDefence(TerrainType family, Terrain terrain);

}  // namespace tessaral
