/*
 * Reads the cities from their TOML table and refuses data that the two maps or the game's road
 * table can't agree with. Cities are read one by one, and each is compared with those before it,
 * so every pair is checked once. The roads follow in a second pass, because they may lead to
 * cities that come later in the list. A fault is reported at the field that causes it.
 */
#include "tools/data/world/cities.h"

#include <cstdlib>

#include "core/records/geography.h"
#include "framework/text/big5.h"

namespace tessaral::tools {

namespace {

constexpr int kMaxCityValue = 999;
// The file states people, the record keeps hundreds: 123456 becomes 1234.
constexpr int kPeoplePerUnit = 100;

// The main map saves three strips of 16 x 32 pixels under each marker.
constexpr Point kMainMapMin{0, 16};
constexpr Point kMainMapMax{767, 560};
constexpr int kStripWidth = 16;
constexpr int kMarkerStrips = 3;
constexpr int kMarkerHeight = 32;

// The whole-country picture draws a box round each point, a banner at its top left and buttons at its top right.
constexpr Point kOverviewMin{2, 2};
constexpr Point kOverviewMax{336, 336};
constexpr int kBoxSize = 24;
constexpr Point kBoxOffset{2, 2};
constexpr Point kBannerBottomRight{145, 28};
constexpr Point kButtonsBottomLeft{312, 168};

Point ReadPoint(const Field& field, Point min, Point max) {
    // Exactly two numbers, x before y, with both bounds included.
    const auto xy = field.Items(2);
    return {xy[0].Number(min.x, max.x), xy[1].Number(min.y, max.y)};
}

void ReadFeature(const Field& field, CityProfile& profile) {
    const std::string feature = field.Text();
    if (feature == "market") {
        profile.market = true;
    } else if (feature == "waterside") {
        profile.waterside = true;
    } else if (feature == "northern") {
        profile.seasonal_colours = true;
    } else {
        field.Fail("a feature is market, waterside or northern");
    }
}

City ReadCity(const Field& field, int number) {
    // A misspelt key is refused here instead of being passed over.
    field.AllowOnly({"number", "name", "place", "map", "overview", "roads", "population", "max_development",
                     "max_commerce", "defence", "features"});
    City city;
    // With both bounds alike, just the expected number passes, so the entries must stand in order.
    city.id = CityId{field["number"].Number(number, number)};
    city.population = field["population"].Number(kPeoplePerUnit, kMaxPopulation * kPeoplePerUnit) / kPeoplePerUnit;
    city.defence = field["defence"].Number(0, kMaxCityDefence);
    CityProfile& profile = city.profile;
    profile.name = field["name"].Big5Text(kMaxCityNameBytes);
    // The neighbours come from the game's own table; the roads in the file are only compared with
    // it.
    profile.neighbours = GetFixedNeighbours(city.id);
    profile.max_development = field["max_development"].Number(1, kMaxCityValue);
    profile.max_commerce = field["max_commerce"].Number(1, kMaxCityValue);
    profile.main_map_point = ReadPoint(field["map"], kMainMapMin, kMainMapMax);
    profile.country_point = ReadPoint(field["overview"], kOverviewMin, kOverviewMax);
    for (const Field& feature : field["features"].Items()) ReadFeature(feature, profile);
    return city;
}

void CheckRoads(const Field& roads, const City& city, const std::vector<City>& cities) {
    std::string expected;
    for (const CityId neighbour : city.profile.neighbours) {
        // Looks up a neighbour by its index, so the list must be complete and in the order of the
        // ids.
        if (!IsNoCity(neighbour)) expected += ' ' + ToUtf8(cities[neighbour.index()].profile.name);
    }
    std::string stated;
    for (const Field& road : roads.Items()) stated += ' ' + road.Text();
    // Compares joined names, so the roads must also be stated in the order of the game's table.
    if (stated != expected) roads.Fail("the game's roads from here lead to" + expected);
}

void CheckClearOfControls(const Field& overview, Point point) {
    const Point box = point - kBoxOffset;
    // The box starts two pixels up and left of its point. At (146, 20) its corner is (144, 18),
    // under the banner; at x = 147 it is just clear.
    if (box.x < kBannerBottomRight.x && box.y < kBannerBottomRight.y) overview.Fail("lies under the banner");
    // Here the right edge counts: x = 290 ends at 288 + 24 = 312 and passes, while 291 fails above
    // the lower edge of the buttons.
    if (box.x + kBoxSize > kButtonsBottomLeft.x && box.y < kButtonsBottomLeft.y) overview.Fail("lies under a button");
}

void CheckApart(const Field& field, const CityProfile& city, const CityProfile& other) {
    const std::string other_name = ToUtf8(other.name);
    if (city.name == other.name) field["name"].Fail("there is another " + other_name);

    // Counts whole strips, not pixels. The x values 47 and 80 lie in strips 2 and 5 and are clear;
    // 32 and 79 are further apart in pixels but lie in strips 2 and 4, too close if their heights
    // are also near.
    const int strips = std::abs(city.main_map_point.x / kStripWidth - other.main_map_point.x / kStripWidth);
    if (strips < kMarkerStrips && std::abs(city.main_map_point.y - other.main_map_point.y) < kMarkerHeight) {
        field["map"].Fail("the marker overlaps that of " + other_name);
    }
    const Point gap = city.country_point - other.country_point;
    // Boxes of equal size overlap only if they are closer than one box on both axes.
    if (std::abs(gap.x) < kBoxSize && std::abs(gap.y) < kBoxSize) {
        field["overview"].Fail("the box overlaps that of " + other_name);
    }
}

}  // namespace

std::vector<City> ReadCities(const Field& file) {
    const auto fields = file["city"].Items(kCityCount);
    std::vector<City> cities;
    for (const CityId id : AllCities()) {
        const Field& field = fields[id.index()];
        const City city = ReadCity(field, id.number());
        CheckClearOfControls(field["overview"], city.profile.country_point);
        for (const City& other : cities) CheckApart(field, city.profile, other.profile);
        cities.push_back(city);
    }
    // Waits until all names are known.
    for (const City& city : cities) CheckRoads(fields[city.id.index()]["roads"], city, cities);
    return cities;
}

const City& FindCity(const std::vector<City>& cities, const std::string& name, const Field& where) {
    // Names are compared in Big5, as the profiles hold them. A name that Big5 can't express
    // matches no city and ends in the error below.
    const auto big5 = ToBig5(name);
    for (const City& city : cities) {
        if (city.profile.name == big5) return city;
    }
    where.Fail("there is no city called " + name);
}

}  // namespace tessaral::tools
