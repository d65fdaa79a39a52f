/*
 * Turns the geographic sources into pixel curves, spots and widths for the chosen map. Places
 * given in degrees go through `Spots`, which projects them with the two `Axis` scales onto the
 * main map and then applies the stretch and shift of the `MapForm`. Towns are the exception, as
 * their points are already given in the pixels of either map. `LayRoads` has to come after
 * `ReadTowns`, because it takes both the names and the ends of the roads from the towns.
 */
#include "tools/data/map/atlas.h"

#include <map>
#include <sstream>

#include "core/records/geography.h"
#include "tools/data/world/field.h"
#include "ui/art/map_layout.h"

namespace tessaral::tools {
namespace {

constexpr int kLargestNumber = 9'999'999;
constexpr int kWidestBelt = 200;
constexpr int kWidestRiver = 12;
constexpr int kLushest = 100;

/// How one of the maps is derived from the main one, and where a city's point lies on it.
struct MapForm {
    Point size;
    Spot stretch;
    Spot shift;
    const char* point_key;
    Spot road_end;  ///< From the city's point.
    const char* pieces_key;
};

constexpr MapForm kMainForm{kMapSize, {1, 1}, {0, 0}, "map", {16, 8}, "pieces"};
// Main-map pixels are stretched first and shifted afterwards: (100, 100) becomes (33, 66). Widths
// have no direction and take the mean of the two stretches, 0.505.
constexpr MapForm kCountryForm{kCountryMapSize, {0.43, 0.58}, {-10, 8}, "overview", {10, 10}, "small_pieces"};

/// Degrees to pixels, along straight lines between marks and on beyond the outermost.
class Axis {
public:
    explicit Axis(const Field& marks) {
        for (const Field& mark : marks.Items()) {
            const std::vector<Field> pair = mark.Items(2);
            // A repeated degree overwrites its earlier mark, so the check below counts distinct
            // marks, and no two neighbours can make the divisor in the projection zero.
            pixels_[pair[0].Number(0, kLargestNumber)] = pair[1].Number(0, kLargestNumber);
        }
        if (pixels_.size() < 2) marks.Fail("a projection needs two lines at least");
    }

    double operator()(double degrees) const {
        // Outside the marks the nearest pair is used, and `share` leaves the range from 0 to 1.
        // With marks 100 at 0 and 110 at 200, 105 gives 100 and 115 gives 300. The two marks that
        // the constructor insists on keep both iterators valid.
        auto after = pixels_.upper_bound(degrees);
        if (after == pixels_.begin()) ++after;
        if (after == pixels_.end()) --after;
        const auto before = std::prev(after);
        const double share = (degrees - before->first) / (after->first - before->first);
        return before->second + share * (after->second - before->second);
    }

private:
    std::map<double, double> pixels_;
};

class AtlasReader {
public:
    AtlasReader(const Field& projection, MapKind kind)
        : form_(kind == MapKind::kMain ? kMainForm : kCountryForm),
          meridians_(projection["meridians"]),
          parallels_(projection["parallels"]) {
        atlas_.kind = kind;
        atlas_.size = form_.size;
        atlas_.scale = (form_.stretch.x + form_.stretch.y) / 2;
    }

    void ReadGeography(const Field& file) {
        // The detours are allowed here although `LayRoads` reads them later, since they stand in
        // the same file.
        file.AllowOnly({"lands", "lakes", "river", "walls", "climate", "detours"});
        for (const auto& [name, shore] : file.EntriesOf("lands")) atlas_.lands.push_back(Outline(shore));
        for (const auto& [name, shore] : file.EntriesOf("lakes")) atlas_.lakes.push_back(Outline(shore));
        for (const auto& [name, wall] : file.EntriesOf("walls")) atlas_.walls.push_back(Curve(wall));
        for (const Field& river : file.ItemsOf("river")) {
            river.AllowOnly({"name", "widths", "current", "course"});
            const std::vector<Field> widths = river["widths"].Items(2);
            const auto current = river.Find("current");
            atlas_.rivers.push_back({Curve(river["course"]), Scaled(widths[0], kWidestRiver),
                                     Scaled(widths[1], kWidestRiver), current ? current->Text() : ""});
        }
        for (const Field& zone : file.ItemsOf("climate")) {
            // The divisor is a double so that the fraction survives: 35 becomes 0.35.
            const double lushness = zone["lushness"].Number(0, kLushest) / double{kLushest};
            for (const Spot spot : Spots(zone["at"])) atlas_.climate.push_back({spot, lushness});
        }
    }

    void ReadScenery(const Field& file) {
        for (const Field& kind : file["scenery"].Items()) {
            kind.AllowOnly({"pieces", "small_pieces", "colours", "spacing", "belts"});
            const auto pieces = kind.Find(form_.pieces_key);
            // A kind without pieces for this map is left out of it, before its spacing and belts
            // are looked at.
            if (!pieces) continue;
            Scenery scenery{kind.place(), pieces->Words(), "", Scaled(kind["spacing"], kWidestBelt), {}};
            if (scenery.pieces.empty()) pieces->Fail("name a piece");
            if (const auto colours = kind.Find("colours")) scenery.colours = colours->Text();
            for (const Field& belt : kind["belts"].Items()) {
                const std::vector<Field> parts = belt.Items(3);
                scenery.belts.push_back({Curve(parts[2]), Scaled(parts[1], kWidestBelt)});
            }
            atlas_.scenery.push_back(std::move(scenery));
        }
    }

    void ReadTowns(const Field& cities) {
        // The order of the cities matters: `TownOf` finds a town by the index of its `CityId`.
        for (const Field& city : cities.Items(kCityCount)) {
            const std::vector<Field> point = city[form_.point_key].Items(2);
            atlas_.towns.push_back({city["name"].Text(),
                                    {point[0].Number(0, form_.size.x), point[1].Number(0, form_.size.y)},
                                    city["population"].Number(0, kLargestNumber)});
        }
    }

    /// The roads are the game's own; the source only says which of them go round something.
    void LayRoads(const Field& detour_table) {
        const auto entries = detour_table.Entries();
        std::map<std::string, Field> detours(entries.begin(), entries.end());
        for (const CityId city : AllCities()) {
            for (const CityId neighbour : GetFixedNeighbours(city)) {
                // A road is laid once, from its lower-numbered end, which is also why a detour's
                // name must begin with that city.
                if (IsNoCity(neighbour) || neighbour < city) continue;
                // Extracting removes the entry, so whatever is left after the loops belongs to no
                // road and is reported.
                const auto detour = detours.extract(TownOf(city).name + '-' + TownOf(neighbour).name);
                Line stations = detour ? Spots(detour.mapped()) : Line{};
                // A detour lists only the places between; the two ends are added here, and without
                // a detour they are the whole line.
                stations.insert(stations.begin(), RoadEnd(city));
                stations.push_back(RoadEnd(neighbour));
                atlas_.roads.push_back(CurveThrough(stations));
            }
        }
        for (const auto& [name, detour] : detours) detour.Fail("there is no road " + name + " (lower number first)");
    }

    const Atlas& Result() const { return atlas_; }

private:
    const Town& TownOf(CityId city) const { return atlas_.towns[city.index()]; }

    Spot RoadEnd(CityId city) const {
        const Point point = TownOf(city).point;
        return {point.x + form_.road_end.x, point.y + form_.road_end.y};
    }

    // The limits hold for main-map pixels, before scaling: a river 12 wide is allowed and comes to
    // 6.06 on the country map.
    double Scaled(const Field& pixels, int largest) const { return pixels.Number(1, largest) * atlas_.scale; }

    Line Spots(const Field& field) const {
        Line spots;
        for (const std::string& word : field.Words()) {
            std::istringstream text(word);
            double longitude = 0;
            double latitude = 0;
            char comma = 0;
            // Reading must stop exactly at the end of the word, so "110.5,34.2" passes, while
            // "110.5,34.2x" and "110.5" fail.
            if (!(text >> longitude >> comma >> latitude) || comma != ',' || !text.eof()) {
                field.Fail('"' + word + "\" is not a place as LONGITUDE,LATITUDE");
            }
            spots.push_back(Spot{meridians_(longitude) * form_.stretch.x, parallels_(latitude) * form_.stretch.y} +
                            form_.shift);
        }
        // Callers rely on at least one spot; `Outline` takes the first without asking.
        if (spots.empty()) field.Fail("name a place");
        return spots;
    }

    Line Curve(const Field& field) const { return CurveThrough(Spots(field)); }

    Line Outline(const Field& field) const {
        Line spots = Spots(field);
        // The first spot is repeated as the last, so that the shore closes.
        spots.push_back(spots.front());
        return CurveThrough(spots);
    }

    MapForm form_;
    Axis meridians_;
    Axis parallels_;
    Atlas atlas_;
};

}  // namespace

Atlas ReadAtlas(const std::filesystem::path& data_folder, MapKind kind) {
    const Field cities = Field::ReadFile(data_folder / "world/cities.toml");
    const Field geography = Field::ReadFile(data_folder / "map/geography.toml");
    AtlasReader reader(cities["projection"], kind);
    reader.ReadGeography(geography);
    reader.ReadScenery(Field::ReadFile(data_folder / "map/scenery.toml"));
    reader.ReadTowns(cities["city"]);
    reader.LayRoads(geography["detours"]);
    // The result is copied out, as the reader that owns it ends here.
    return reader.Result();
}

}  // namespace tessaral::tools
