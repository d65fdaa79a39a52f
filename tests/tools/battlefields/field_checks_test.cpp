/*
 * Takes one battlefield plan that passes the check, spoils a copy in one way after another, and
 * expects a `DataError` whose text names the fault. The helpers `Cover` and `Replace` do most of
 * the spoiling by rewriting scenery or zones.
 */
#include "tools/data/battlefields/field_checks.h"

#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "tests/support/built_game.h"

namespace tessaral::tools {
namespace {

/// Puts one kind of scenery on all the cells of a zone.
void Cover(FieldPlan& plan, Zone zone, Scenery scenery) {
    for (const Cell cell : kAllCells) {
        if (plan.zones[cell] == zone) plan.scenery[cell] = scenery;
    }
}

template <typename T>
void Replace(Grid<T>& grid, T from, T to) {
    std::replace(grid.cells.begin(), grid.cells.end(), from, to);
}

TEST(FieldChecks, RefuseAFieldThatCannotBeFoughtOn) {
    const std::filesystem::path data = DataSourceFolder();
    const std::vector<City> cities = ReadCities(Field::ReadFile(data / "world/cities.toml"));
    // Flat land with one road, which comes from the west.
    const FieldPlan sound = ReadFieldPlan(Field::ReadFile(data / "battlefields/01_xiangping.toml"), cities);
    // The unspoilt plan has to pass, or the errors below would prove nothing about the faults.
    ASSERT_NO_THROW(CheckFieldPlan(sound, cities));

    // Each entry pairs a part of the expected message with the change that provokes it. The number
    // of castles is tried at both ends, with none and with too many.
    const std::pair<const char*, std::function<void(FieldPlan&)>> faults[] = {
        {"1 to 9 castles", [](FieldPlan& p) { Replace(p.scenery, Scenery::kCastle, Scenery::kMeadow); }},
        {"1 to 9 castles", [](FieldPlan& p) { Cover(p, kDefenderZone, Scenery::kCastle); }},
        {"castle belongs in zone e", [](FieldPlan& p) { Replace(p.zones, kInnermostDefenderZone, Zone{0}); }},
        {"beside the castles", [](FieldPlan& p) { Replace(p.zones, kDefenderZone, kInnermostDefenderZone); }},
        {"zone on an obstacle", [](FieldPlan& p) { Cover(p, 0, Scenery::kCrag); }},
        {"no land for the depot", [](FieldPlan& p) { Cover(p, 0, Scenery::kWater); }},
        {"fewer than 15", [](FieldPlan& p) { Replace(p.zones, Zone{0}, kNoZone); }},
        {"belongs to no road", [](FieldPlan& p) { Replace(p.zones, kDefenderZone, Zone{1}); }},
        {"kind of ground", [](FieldPlan& p) { Replace(p.scenery, Scenery::kMeadow, Scenery::kMarsh); }},
        {"cut off",
         [](FieldPlan& p) {
             // Leaves the corner cell as open land, with walls on the cells beside and below it.
             p.scenery[{0, 0}] = Scenery::kMeadow;
             p.scenery[{1, 0}] = p.scenery[{0, 1}] = Scenery::kWall;
         }},
        {"not on the side",
         [](FieldPlan& p) {
             // Reversing the cells turns the field by half a circle, so the road from the west
             // arrives from the east. Both grids turn together, which keeps the zones on their own
             // scenery.
             std::reverse(p.scenery.cells.begin(), p.scenery.cells.end());
             std::reverse(p.zones.cells.begin(), p.zones.cells.end());
         }},
    };
    for (const auto& [reason, spoil] : faults) {
        // A fresh copy for each fault, so that none adds to another.
        FieldPlan plan = sound;
        spoil(plan);
        EXPECT_THAT([&] { CheckFieldPlan(plan, cities); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace tessaral::tools
