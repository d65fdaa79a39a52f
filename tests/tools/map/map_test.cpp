/*
 * Prints the main map from its source data and tests where the roads run: they must stay visible,
 * keep off the sea and pass clear of towns they do not serve. The inks serve both to print the map
 * and to recognise what a pixel shows.
 */
#include <gtest/gtest.h>

#include "tests/support/built_game.h"
#include "tools/data/map/map_print.h"

namespace tessaral::tools {
namespace {

class Map : public testing::Test {
protected:
    const std::filesystem::path data = DataSourceFolder();
    // Reads from `data`, which must therefore be declared before it.
    const MapInks inks{Field::ReadFile(data / "map/inks.toml")};
};

// A road under a name, a mountain or the sea would mislead the player about where he can march.
TEST_F(Map, ShowsEveryRoadOnDryLand) {
    const PictureKit kit(data / "map", inks.OfSeason(0));
    const Atlas atlas = ReadAtlas(data, MapKind::kMain);
    const Image map = PrintMap(atlas, inks, kit);
    Atlas without_roads = atlas;
    without_roads.roads.clear();
    // The same map without roads shows what lies under them; on the finished map the road's own
    // ink would hide the sea.
    const Image below = PrintMap(without_roads, inks, kit);

    ASSERT_EQ(atlas.roads.size(), 83U);
    for (const Line& road : atlas.roads) {
        int visible = 0;
        int at_sea = 0;
        for (const Spot spot : road) {
            const auto at = [spot](const Image& image) {
                return image.At(static_cast<int>(spot.x), static_cast<int>(spot.y));
            };
            // Counts the spots where the road or its edge is still on top after everything has
            // been printed.
            if (inks["road"].Holds(at(map)) || inks["verge"].Holds(at(map))) ++visible;
            if (inks["sea"].Holds(at(below))) ++at_sea;
        }
        SCOPED_TRACE(PathData({{road.front(), road.back()}}));
        EXPECT_GE(visible, 8);
        EXPECT_EQ(at_sea, 0);
    }
}

TEST_F(Map, KeepsRoadsAwayFromTownsThatTheyDoNotServe) {
    constexpr Spot kMiddleOfTown{16, 8};
    constexpr double kTownReach = 19;
    const Atlas atlas = ReadAtlas(data, MapKind::kMain);
    for (const Town& town : atlas.towns) {
        // A town's point is moved by (16, 8) to its middle before distances are measured.
        const Spot middle = Spot{1.0 * town.point.x, 1.0 * town.point.y} + kMiddleOfTown;
        const auto touches = [middle](Spot spot) { return Distance(spot, middle) < kTownReach; };
        for (const Line& road : atlas.roads) {
            // A road that begins or ends within reach serves the town and may touch it.
            if (touches(road.front()) || touches(road.back())) continue;
            EXPECT_TRUE(std::none_of(road.begin(), road.end(), touches))
                << town.name << ": " << PathData({{road.front(), road.back()}});
        }
    }
}

}  // namespace
}  // namespace tessaral::tools
