/*
 * Builds one map picture by rendering markup and ready-made pieces into separate images and laying
 * them over each other. The sea is made first, because the water layer needs its coast line and
 * its clear land. Water, roads and foreground then tell the scenery where it may not stand, and
 * are themselves laid on top of it afterwards. Outlines are drawn around a finished layer, not
 * around each shape, so shapes that touch share one line. Maps other than the main one use pieces
 * named with small_ and go without river banks, wavering roads and towns.
 */
#include "tools/data/map/map_print.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/data/map/scenery.h"
#include "tools/data/map/washes.h"
#include "tools/data/picture/compose.h"
#include "tools/data/picture/lettering.h"

namespace tessaral::tools {
namespace {

// How far, in pixels of the main map, each kind of line strays from its course.
constexpr double kCoastWaver = 3;
constexpr double kRiverWaver = 2.2;
constexpr double kRoadWaver = 1.1;
constexpr double kWallWaver = 2.5;

constexpr double kThinnestLine = 1.1;
constexpr double kRoadWidth = 2;
// Counted in points of the course, as is the tower interval below, and not scaled with the map.
constexpr std::size_t kRiverStretch = 8;
constexpr double kCurrentOffset = 0.2;  ///< From the middle, as a share of the width.
constexpr std::size_t kTowerInterval = 37;

/// From a city's point. The owner's banner rises above the point, and the next town's may begin 28 pixels below it.
constexpr Point kTownOffset{-2, -4};
constexpr Point kPlaqueOffset{-2, 13};
constexpr Point kNameOffset{0, 13};

struct TownClass {
    int least_population;
    const char* piece;
};
// Must run from the largest bound to the smallest and end with 0, since AddTowns takes the first
// entry that the population reaches: 300'000 fails the first and stops at "city".
constexpr TownClass kTownClasses[] = {{450'000, "capital"}, {250'000, "city"}, {0, "town"}};

// Round caps let neighbouring stretches of different widths join without a notch.
std::string Stroke(std::span<const Spot> line, const std::string& ink, double width) {
    return "<path fill='none' stroke-linecap='round' stroke-linejoin='round' stroke='" + ink + "' stroke-width='" +
           std::to_string(std::max(width, kThinnestLine)) + "' d='" + PathData(line) + "'/>";
}

/// A short line moved sideways.
Line Beside(std::span<const Spot> line, double distance) {
    // The direction from the first point to the last, turned by a quarter, gives the way to move.
    // A line going right, (1, 0), gives (0, 1), so a positive distance moves it down. The line
    // must not be empty.
    const Spot along = (line.back() - line.front()) * (1 / std::max(Distance(line.front(), line.back()), 1.0));
    Line moved;
    for (const Spot spot : line) moved.push_back(spot + Spot{-along.y, along.x} * distance);
    return moved;
}

class Printer {
public:
    Printer(const Atlas& atlas, const MapInks& inks, const PictureKit& kit) : atlas_(atlas), inks_(inks), kit_(kit) {}

    Image Print() const {
        // The land is rendered only as a mask here: WashSea asks where it is clear, and the
        // ground's real inks come from WashGround.
        const Image sea = WashSea(atlas_, inks_, Render(Areas(atlas_.lands, "ground")), Piece("waves"));
        const Image water = Water(sea);
        const Image roads = Roads();
        Image foreground = Walls();
        Overlay(foreground, Piece("ornaments"));
        if (IsMain()) AddTowns(foreground);

        // Roads and foreground are merged before the scenery is strewn, because StrewScenery needs
        // all occupied ground at once.
        Image taken = roads;
        Overlay(taken, foreground);
        Image map = WashGround(atlas_, inks_);
        StrewScenery(map, atlas_, inks_, kit_, water, taken);
        // These go on after the scenery, so mountain flanks pass behind them, and in this order,
        // so roads cross rivers and walls and towns cover roads.
        for (const Image* block : {&water, &roads, &std::as_const(foreground)}) Overlay(map, *block);
        return map;
    }

private:
    bool IsMain() const { return atlas_.kind == MapKind::kMain; }
    Image Piece(const std::string& name) const { return kit_.Render(IsMain() ? name : "small_" + name); }
    Image Blank() const { return {atlas_.size.x, atlas_.size.y}; }
    Image Render(const std::string& markup) const { return kit_.RenderMarkup(markup, atlas_.size.x, atlas_.size.y); }

    std::string Areas(const std::vector<Line>& shores, const std::string& ink) const {
        std::string markup;
        for (const Line& shore : shores) {
            markup += "<path fill='" + ink + "' d='" + PathData(Wavering(shore, kCoastWaver * atlas_.scale)) + "Z'/>";
        }
        return markup;
    }

    /// A river widens stretch by stretch; the streaks of its current lie to the left and to the right by turns.
    std::string Course(const River& river) const {
        const Line course = Wavering(river.course, kRiverWaver * atlas_.scale);
        std::string water;
        std::string streaks;
        // Each stretch takes one point more than the step, so it shares its last point with the
        // next. Of 20 points, the stretches cover 0 to 8, 8 to 16 and 16 to 19; the loop's
        // condition keeps at least two points in each.
        for (std::size_t at = 0; at + 1 < course.size(); at += kRiverStretch) {
            const double width = std::lerp(river.width_at_source, river.width_at_mouth, 1.0 * at / course.size());
            const auto stretch = std::span(course).subspan(at, std::min(kRiverStretch + 1, course.size() - at));
            water += Stroke(stretch, "river", width);
            // An empty ink name means a river without streaks.
            if (river.current.empty()) continue;
            const double side = at / kRiverStretch % 2 == 0 ? 1 : -1;
            streaks += Stroke(Beside(stretch, side * width * kCurrentOffset), river.current, kThinnestLine);
        }
        // All the water comes before all the streaks; otherwise the round cap of one stretch would
        // cover the streak of the one before.
        return water + streaks;
    }

    /// The sea, and the rivers and lakes within their banks; a river breaks the coast's line where it flows out.
    Image Water(const Image& sea) const {
        std::string markup;
        for (const River& river : atlas_.rivers) markup += Course(river);
        // Rivers and lakes are rendered as one image, so no bank is drawn across a river where it
        // enters a lake.
        const Image fresh = Render(markup + Areas(atlas_.lakes, "river"));
        const Image banked = IsMain() ? Outlined(fresh, inks_["bank"].first) : fresh;
        const ColourNumber coast = inks_["line"].first;
        return MakeImage(sea.Width(), sea.Height(), [&](int x, int y) {
            // Tests the water without its banks, so that only the river itself opens the coast
            // line and the bank's outline does not.
            const bool mouth = sea.At(x, y) == coast && fresh.At(x, y) != kClear;
            // Inland pixels come from the fresh water; elsewhere the sea wins, which cuts off a
            // course that runs on past the coast.
            return sea.At(x, y) == kClear || mouth ? banked.At(x, y) : sea.At(x, y);
        });
    }

    Image Roads() const {
        std::string markup;
        for (const Line& road : atlas_.roads) {
            markup += Stroke(IsMain() ? Wavering(road, kRoadWaver) : road, "road", kRoadWidth * atlas_.scale);
        }
        // Outlining all roads together keeps the verge from running across a junction.
        return Outlined(Render(markup), inks_["verge"].first);
    }

    /// A slice of wall is set down at every step, so that the wall has a face and battlements wherever it turns.
    Image Walls() const {
        Image walls = Blank();
        // The spot is the middle of the piece's lower edge: a piece 6 wide and 10 high at (50, 40)
        // has its corner at (47, 30).
        const auto stand = [&](const Image& piece, Spot spot) {
            Overlay(walls, piece, static_cast<int>(spot.x) - piece.Width() / 2,
                    static_cast<int>(spot.y) - piece.Height());
        };
        const Image slices[] = {Piece("wall_merlon"), Piece("wall_gap")};
        const Image tower = Piece("wall_tower");
        for (const Line& wall : atlas_.walls) {
            const Line course = Wavering(wall, kWallWaver * atlas_.scale);
            // The slice depends on the map column, not on the place along the wall, and changes
            // every two pixels: columns 10 and 11 get a gap, 12 and 13 a merlon. The sign is
            // dropped first, since a negative double has no defined conversion to unsigned.
            for (const Spot spot : course) stand(slices[static_cast<unsigned>(std::abs(spot.x)) / 2 % 2], spot);
            // Towers stand over the finished slices and are counted back from the end, so the last
            // point has one: 80 points give towers at 79, 42 and 5.
            for (std::size_t at = 0; at < course.size(); at += kTowerInterval) {
                stand(tower, course[course.size() - 1 - at]);
            }
        }
        return Outlined(walls, inks_["line"].first);
    }

    // Later towns cover earlier ones where they overlap, so the order of the atlas matters.
    void AddTowns(Image& map) const {
        const Image plaque = kit_.Render("plaque");
        for (const Town& town : atlas_.towns) {
            const auto put = [&](const Image& piece, Point offset) {
                Overlay(map, piece, town.point.x + offset.x, town.point.y + offset.y);
            };
            // The search has no other end than the bound of 0, so a population must not be
            // negative.
            const TownClass* size = kTownClasses;
            while (town.population < size->least_population) ++size;
            put(kit_.Render(size->piece), kTownOffset);
            put(plaque, kPlaqueOffset);
            // Comes last because the name is written on the plaque.
            put(Caption(town.name, colour::kInk), kNameOffset);
        }
    }

    // The printer only borrows these; they must outlive it, as they do within PrintMap.
    const Atlas& atlas_;
    const MapInks& inks_;
    const PictureKit& kit_;
};

}  // namespace

Image PrintMap(const Atlas& atlas, const MapInks& inks, const PictureKit& kit) {
    return Printer(atlas, inks, kit).Print();
}

}  // namespace tessaral::tools
