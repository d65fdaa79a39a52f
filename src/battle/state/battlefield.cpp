/*
 * Converts battlefields to and from the byte entries of an archive. Decoding takes a city's tile,
 * zone and terrain entries, checks their sizes and builds one battlefield; loading fetches those
 * three entries first. Both directions must keep the same grouping of entries, or a city would get
 * another's data.
 */
#include "battle/state/battlefield.h"

#include <algorithm>
#include <string_view>

#include "framework/files/game_files.h"
#include "framework/files/lz_archive.h"

namespace tessaral {
namespace {

constexpr std::string_view kBattlefieldFile = "A:HEXMAP.JX";
constexpr std::uint8_t kTerrainBits = 0x0F;

}  // namespace

std::vector<std::vector<std::uint8_t>> EncodeBattlefields(std::span<const Battlefield> fields) {
    std::vector<std::vector<std::uint8_t>> entries;
    for (const Battlefield& field : fields) entries.emplace_back(field.tiles.bytes.begin(), field.tiles.bytes.end());
    for (const Battlefield& field : fields) entries.emplace_back(field.zones.cells.begin(), field.zones.cells.end());
    for (const Battlefield& field : fields) {
        std::vector<std::uint8_t>& entry = entries.emplace_back();
        for (const Terrain terrain : field.terrain.cells) entry.push_back(static_cast<std::uint8_t>(terrain));
    }
    return entries;
}

std::optional<Battlefield> DecodeBattlefield(std::span<const std::uint8_t> tiles, std::span<const std::uint8_t> zones,
                                             std::span<const std::uint8_t> terrain) {
    Battlefield field;
    // The arrays have fixed sizes, 7200 tile bytes and 600 cells for each grid, so a longer entry
    // would be copied past their end.
    if (tiles.size() != field.tiles.bytes.size() || zones.size() != kMapCells || terrain.size() != kMapCells) {
        return std::nullopt;
    }
    std::copy(tiles.begin(), tiles.end(), field.tiles.bytes.begin());
    std::copy(zones.begin(), zones.end(), field.zones.cells.begin());
    // Only the low four bits name the ground: 0x17 becomes 7, a castle.
    std::transform(terrain.begin(), terrain.end(), field.terrain.cells.begin(),
                   [](std::uint8_t byte) { return static_cast<Terrain>(byte & kTerrainBits); });
    return field;
}

Battlefield LoadBattlefield(CityId city) {
    const auto entry = [city](int group) {
        // Groups follow one another, each with one entry per city, so city index 3 finds its zones
        // at kCityCount + 3.
        return LoadLzEntry(kBattlefieldFile, group * kCityCount + static_cast<int>(city.index()));
    };
    const std::optional<Battlefield> field = DecodeBattlefield(entry(0), entry(1), entry(2));
    if (!field) FailDataFile(kBattlefieldFile);
    return *field;
}

}  // namespace tessaral
