/*
 * Tests a field plan in stages, each of which may rely on the ones before it. The castles come
 * first, because the search for paths starts from one of them and the defenders' zones are
 * measured against them. The approach zones are then compared with the neighbours in the city
 * records, and last the ground with the city's terrain type. A fault of one cell is reported at
 * its row, and a fault of a zone or the whole field at the plan's own place.
 */
#include "tools/data/battlefields/field_checks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "core/records/geography.h"

namespace tessaral::tools {
namespace {

constexpr std::size_t kMostCastles = 9;
/// The units of a whole camp.
constexpr std::size_t kLeastZoneCells = 15;
/// How far a zone may lie, seen from the middle of the field, from the true bearing of its city.
constexpr double kBearingTolerance = std::numbers::pi / 4;
/// The least share of the passable cells that has the city's kind of ground, by `TerrainType`.
constexpr std::size_t kLeastPrevailingPercent[] = {40, 40, 28};

template <typename Test>
std::vector<Cell> CellsWhere(Test test) {
    std::vector<Cell> cells;
    std::copy_if(kAllCells.begin(), kAllCells.end(), std::back_inserter(cells), test);
    return cells;
}

// Columns count from 1 in the message, though `cell.x` counts from 0.
[[noreturn]] void FailAt(const FieldPlan& plan, Cell cell, const std::string& reason) {
    throw DataError(plan.row_places[cell.y], "cell " + std::to_string(cell.x + 1) + ": " + reason);
}

// Relies on the defenders' zones being numbered without a gap, the innermost last.
bool IsDefendersZone(Zone zone) { return zone >= kDefenderZone && zone <= kInnermostDefenderZone; }

std::vector<Cell> CheckedCastles(const FieldPlan& plan) {
    std::vector<Cell> castles = CellsWhere([&](Cell cell) { return plan.TerrainAt(cell) == Terrain::kCastle; });
    // `CheckFieldPlan` takes the front of this list, so it must not be empty.
    if (castles.empty() || castles.size() > kMostCastles) throw DataError(plan.place, "a field has 1 to 9 castles");
    for (const Cell castle : castles) {
        if (plan.zones[castle] != kInnermostDefenderZone) FailAt(plan, castle, "a castle belongs in zone e");
    }
    return castles;
}

// Spreads from one castle over passable cells. Because each passable cell must be reached, this
// also proves that the castles and zones are connected with one another.
void CheckConnected(const FieldPlan& plan, Cell start) {
    Grid<bool> reached;
    std::vector<Cell> open{start};
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        // Neighbours are pushed unchecked and sorted out here. `IsOnMap` has to come first, since
        // the other two tests index the grid; the test of `reached` is what ends the search.
        if (!IsOnMap(cell) || reached[cell] || !IsPassable(plan.TerrainAt(cell))) continue;
        reached[cell] = true;
        for (const Facing way : kAllFacings) open.push_back(Neighbour(cell, way));
    }
    for (const Cell cell : kAllCells) {
        const bool passable = IsPassable(plan.TerrainAt(cell));
        if (passable && !reached[cell]) FailAt(plan, cell, "cut off from the castles");
        if (!passable && plan.zones[cell] != kNoZone) FailAt(plan, cell, "a zone on an obstacle");
    }
}

void CheckDefendersArea(const FieldPlan& plan, const std::vector<Cell>& castles) {
    const std::vector<Cell> area = CellsWhere([&](Cell cell) { return IsDefendersZone(plan.zones[cell]); });
    if (area.size() < kLeastZoneCells) throw DataError(plan.place, "the defenders' area has fewer than 15 cells");
    for (const Cell cell : area) {
        const bool by_a_castle =
            std::any_of(castles.begin(), castles.end(), [&](Cell castle) { return CellDistance(cell, castle) <= 1; });
        // This covers the two innermost zones, d and e. A cell passes if at least one castle is no
        // more than one step away; the outer defenders' zones are free of this rule.
        if (plan.zones[cell] >= kInnermostDefenderZone - 1 && !by_a_castle) {
            FailAt(plan, cell, "zones d and e belong on and beside the castles");
        }
    }
}

// Compares two bearings: from the middle of the field to the zone, and from one city to the other
// on the main map. Both have y growing southward, so the angles agree.
bool LiesToward(const std::vector<Cell>& zone, Point from, Point to) {
    double east = 0;
    double south = 0;
    for (const Cell cell : zone) {
        // Cell numbers start at 0, so the middle lies at half of the last number. The offsets are
        // summed without dividing by the number of cells, as the bearing depends only on their
        // ratio.
        east += cell.x - (kMapColumns - 1) / 2.0;
        south += cell.y - (kMapRows - 1) / 2.0;
    }
    const double turn = std::atan2(south, east) - std::atan2(to.y - from.y, to.x - from.x);
    // The cosine takes care of the jump at half a turn: bearings of 170 and -170 degrees differ by
    // 340, whose cosine equals that of 20, well within the tolerance of 45.
    return std::cos(turn) >= std::cos(kBearingTolerance);
}

void CheckApproach(const FieldPlan& plan, Zone zone, const std::vector<City>& cities) {
    const auto fail = [&](const std::string& reason) {
        throw DataError(plan.place, "zone " + std::to_string(zone + 1) + ' ' + reason);
    };
    const CityProfile& city = cities[plan.city.index()].profile;
    // The zone's number is also the index of the neighbour whose road it serves, so the two orders
    // must match.
    const CityId neighbour = city.neighbours[zone];
    const std::vector<Cell> cells = CellsWhere([&](Cell cell) { return plan.zones[cell] == zone; });
    // Without a neighbour the zone must be empty, and the remaining checks do not apply.
    if (neighbour == kNoCity) {
        if (!cells.empty()) fail("belongs to no road");
        return;
    }
    if (cells.size() < kLeastZoneCells) fail("has fewer than 15 cells");
    if (std::all_of(cells.begin(), cells.end(), [&](Cell cell) { return plan.TerrainAt(cell) == Terrain::kWater; })) {
        fail("has no land for the depot");
    }
    if (!LiesToward(cells, city.main_map_point, cities[neighbour.index()].profile.main_map_point)) {
        fail("is not on the side where its city lies");
    }
}

// Terrain not named here, castles included, counts as flat ground.
TerrainType KindOfGround(Terrain terrain) {
    if (terrain == Terrain::kForest || terrain == Terrain::kMountain) return TerrainType::kHills;
    if (terrain == Terrain::kWater || terrain == Terrain::kMarsh) return TerrainType::kWater;
    return TerrainType::kFlat;
}

/// The computer picks its formations by the city's kind of ground without looking at the field.
void CheckPrevailingGround(const FieldPlan& plan) {
    const TerrainType kind = GetCityTerrainType(plan.city);
    const std::vector<Cell> passable = CellsWhere([&](Cell cell) { return IsPassable(plan.TerrainAt(cell)); });
    const std::size_t suited = std::count_if(passable.begin(), passable.end(),
                                             [&](Cell cell) { return KindOfGround(plan.TerrainAt(cell)) == kind; });
    // Multiplied out to avoid rounding: with 200 passable cells and a share of 40 percent, 80
    // suited cells pass, as 100 * 80 is not below 40 * 200, and 79 fail.
    if (100 * suited < kLeastPrevailingPercent[static_cast<int>(kind)] * passable.size()) {
        throw DataError(plan.place, "too little of the field has the city's kind of ground");
    }
}

}  // namespace

// `cities` is looked up by city index, so it must hold the plan's city and its neighbours at their
// own indices.
void CheckFieldPlan(const FieldPlan& plan, const std::vector<City>& cities) {
    const std::vector<Cell> castles = CheckedCastles(plan);
    CheckConnected(plan, castles.front());
    CheckDefendersArea(plan, castles);
    for (Zone zone = 0; zone < kApproachZoneCount; ++zone) CheckApproach(plan, zone, cities);
    CheckPrevailingGround(plan);
}

}  // namespace tessaral::tools
