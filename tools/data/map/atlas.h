// What lies where: the sources in data/map/ and the cities, projected onto one of the two maps.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/base/geometry.h"
#include "tools/data/common/data_error.h"
#include "tools/data/map/lines.h"

namespace tessaral::tools {

enum class MapKind { kMain, kCountry };

struct River {
    Line course;
    double width_at_source = 0;
    double width_at_mouth = 0;
    std::string current;  ///< The ink of the streaks along a great river; empty for a lesser one.
};

/// How green the ground is around a spot, from 0 (desert) to 1 (jungle).
struct ClimateSample {
    Spot spot;
    double lushness = 0;
};

/// A belt of land that reaches `spread` pixels to either side of a line.
struct Belt {
    Line middle;
    double spread = 0;
};

/// One kind of mountain, tree or the like, and where it is strewn.
struct Scenery {
    SourcePlace source;
    std::vector<std::string> pieces;
    std::string colours;
    double spacing = 0;
    std::vector<Belt> belts;
};

struct Town {
    std::string name;
    Point point;  ///< The city's point on this map.
    int population = 0;
};

struct Atlas {
    MapKind kind = MapKind::kMain;
    Point size;
    double scale = 1;  ///< Of widths and distances, against the main map.
    std::vector<Line> lands;
    std::vector<Line> lakes;
    std::vector<River> rivers;
    std::vector<Line> walls;
    std::vector<ClimateSample> climate;
    std::vector<Scenery> scenery;
    std::vector<Town> towns;
    std::vector<Line> roads;
};

Atlas ReadAtlas(const std::filesystem::path& data_folder, MapKind kind);

}  // namespace tessaral::tools
