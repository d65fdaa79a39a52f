/*
 * Turns drawn battlefield sources into FieldPlan values. Each row of text holds two words of equal
 * width, one for the ground and one for the zones, and each sign becomes an enum value through its
 * position in a table here. The approaches list is compared with the roads of the city before the
 * rows are read. Files are taken in path order, which has to be the order of the cities' indices.
 */
#include "tools/data/battlefields/field_plan.h"

#include <string>
#include <string_view>

#include "tools/data/common/files.h"

namespace tessaral::tools {
namespace {

struct LegendEntry {
    char sign;
    Terrain terrain;
};

/// By `Scenery`.
constexpr LegendEntry kLegend[] = {
    {'.', Terrain::kPlain},    {'+', Terrain::kPlain},    {'=', Terrain::kPlain},  {'"', Terrain::kPlain},
    {'h', Terrain::kPlain},    {':', Terrain::kRough},    {'T', Terrain::kForest}, {'n', Terrain::kMountain},
    {'~', Terrain::kWater},    {'%', Terrain::kMarsh},    {'C', Terrain::kCastle}, {'F', Terrain::kFort},
    {'^', Terrain::kObstacle}, {'#', Terrain::kObstacle},
};

/// By `Zone`.
constexpr std::string_view kZoneSigns = "123456abcde";
constexpr char kNoZoneSign = '.';

Scenery ReadScenery(char sign, const Field& row) {
    for (std::size_t i = 0; i < std::size(kLegend); ++i) {
        if (kLegend[i].sign == sign) return static_cast<Scenery>(i);
    }
    row.Fail(std::string("no ground is drawn as ") + sign);
}

Zone ReadZone(char sign, const Field& row) {
    // The dot is tested first because it is not among kZoneSigns and would otherwise be refused.
    if (sign == kNoZoneSign) return kNoZone;
    // The index found is the zone's value: '1' gives 0 and 'a' gives 6.
    const std::size_t zone = kZoneSigns.find(sign);
    if (zone == std::string_view::npos) row.Fail(std::string("no zone is drawn as ") + sign);
    return static_cast<Zone>(zone);
}

void ReadRow(const Field& row, int y, FieldPlan& plan) {
    const std::vector<std::string> halves = row.Words();
    // Both widths are checked before the loop, which indexes the two words up to kMapColumns.
    if (halves.size() != 2 || halves[0].size() != kMapColumns || halves[1].size() != kMapColumns) {
        row.Fail("a row is 25 cells of ground, a gap and 25 cells of zones");
    }
    plan.row_places[y] = row.place();
    for (int x = 0; x < kMapColumns; ++x) {
        plan.scenery[{x, y}] = ReadScenery(halves[0][x], row);
        plan.zones[{x, y}] = ReadZone(halves[1][x], row);
    }
}

/// The list tells the reader whose each zone is, so it must be the city's roads.
void CheckApproachNames(const Field& list, const City& city, const std::vector<City>& cities) {
    const std::vector<Field> names = list.Items();
    Neighbours named;
    // Stops at the end of the array, so a list that is too long is refused by the size check below
    // and does not write past it. Slots without a name keep their default value, which the city
    // must have there too.
    for (std::size_t i = 0; i < names.size() && i < named.size(); ++i) {
        named[i] = FindCity(cities, names[i].Text(), names[i]).id;
    }
    if (names.size() > named.size() || named != city.profile.neighbours) {
        list.Fail("the approaches must be the city's roads, in their order");
    }
}

}  // namespace

Terrain TerrainOf(Scenery scenery) { return kLegend[static_cast<std::size_t>(scenery)].terrain; }

FieldPlan ReadFieldPlan(const Field& file, const std::vector<City>& cities) {
    file.AllowOnly({"city", "approaches", "rows"});
    const City& city = FindCity(cities, file["city"].Text(), file["city"]);
    CheckApproachNames(file["approaches"], city, cities);

    FieldPlan plan;
    plan.city = city.id;
    plan.place = file["city"].place();
    const std::vector<Field> rows = file["rows"].Items(kMapRows);
    for (int y = 0; y < kMapRows; ++y) ReadRow(rows[y], y, plan);
    return plan;
}

std::vector<FieldPlan> ReadFieldPlans(const std::filesystem::path& folder, const std::vector<City>& cities) {
    std::vector<FieldPlan> plans;
    for (const std::filesystem::path& path : FindFiles(folder, ".toml")) {
        const FieldPlan plan = ReadFieldPlan(Field::ReadFile(path), cities);
        // The number of plans read so far is the index due next: the third file must describe the
        // city with index 2, reported as city 3. A gap, a repeated city or a misplaced file name
        // stops here.
        if (plan.city.index() != plans.size()) {
            throw DataError(plan.place, "expected the field of city " + std::to_string(plans.size() + 1));
        }
        plans.push_back(plan);
    }
    // Catches cities left over at the end, which the check in the loop cannot see.
    if (plans.size() != cities.size()) throw DataError({folder.string()}, "every city needs a battlefield");
    return plans;
}

}  // namespace tessaral::tools
