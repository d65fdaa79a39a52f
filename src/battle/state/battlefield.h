// A city's battlefield as HEXMAP.JX holds it, and the codec that the game and the data compiler share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "battle/state/grid.h"
#include "battle/state/terrain.h"
#include "core/records/ids.h"

namespace tessaral {

/// A cell is drawn from two by two quarter tiles, in three layers.
constexpr int kTileLayers = 3;
constexpr int kTileColumns = 2 * kMapColumns;
constexpr int kTileRows = 2 * kMapRows;
constexpr std::uint8_t kNoTile = 255;
/// Castles lie in the top layer; each of their tiles has its "taken" picture this many tiles before it.
constexpr int kCastleTileLayer = 2;
constexpr int kTakenCastleTileShift = 4;

/// The picture of a battlefield: layer by layer, row by row.
struct BattlefieldTiles {
    std::array<std::uint8_t, kTileLayers * kTileRows * kTileColumns> bytes{};

    std::uint8_t& At(int layer, int column, int row) {
        return bytes[(layer * kTileRows + row) * kTileColumns + column];
    }
    std::uint8_t At(int layer, int column, int row) const {
        return bytes[(layer * kTileRows + row) * kTileColumns + column];
    }

    friend bool operator==(const BattlefieldTiles&, const BattlefieldTiles&) = default;
};

struct Battlefield {
    BattlefieldTiles tiles;
    Grid<Zone> zones;
    Grid<Terrain> terrain;

    friend bool operator==(const Battlefield&, const Battlefield&) = default;
};

/// The unpacked entries of the archive, for the battlefields in city order: all the tile layers, then all the zone
/// grids, then all the terrain grids.
std::vector<std::vector<std::uint8_t>> EncodeBattlefields(std::span<const Battlefield> fields);

/// One battlefield from its three unpacked entries; nothing when one has the wrong size.
std::optional<Battlefield> DecodeBattlefield(std::span<const std::uint8_t> tiles, std::span<const std::uint8_t> zones,
                                             std::span<const std::uint8_t> terrain);

/// The city's battlefield from HEXMAP.JX, which the game cannot do without.
Battlefield LoadBattlefield(CityId city);

}  // namespace tessaral
