/*
 * Chooses an ink step for each pixel of the ground and of the sea. The ground's step is a weighted
 * mean of the climate samples plus noise. The sea's step grows with the distance to the nearest
 * shore pixel, and these pixels are listed once before the sea is drawn. The climate's reach, the
 * shelf and the ripples are scaled with the atlas, but the grain of the paper is not.
 */
#include "tools/data/map/washes.h"

#include <algorithm>
#include <cmath>

namespace tessaral::tools {
namespace {

// Distances are pixels of the main map.
constexpr double kClimateReach = 34;
constexpr double kShelfWidth = 64;
constexpr double kRipples[] = {4, 9};
constexpr double kWavesFrom = 15;

/// The paper takes ink unevenly, in broad patches, in small ones and grain by grain; strengths are shares of a wash.
struct Unevenness {
    double size;
    double strength;
};
// Together they move the ground by at most 0.12 of the gradation, so the climate still decides the
// broad colour.
constexpr Unevenness kGroundUnevenness[] = {{46, 0.06}, {13, 0.035}, {1, 0.025}};
constexpr double kSeaGrain = 0.03;

Spot SpotOf(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

// A sample's weight falls from 1 on the spot to 1/8 at one reach and 1/125 at two. With 0.2 on the
// spot and 0.8 at one reach, the result is 0.3 / 1.125, about 0.27. Without samples it is 0.
double Lushness(const Atlas& atlas, Spot spot) {
    double sum = 0;
    double weights = 0;
    for (const ClimateSample& sample : atlas.climate) {
        const double distance = Distance(spot, sample.spot) / (kClimateReach * atlas.scale);
        const double nearness = 1 / (1 + distance * distance);
        const double weight = nearness * nearness * nearness;
        sum += weight * sample.lushness;
        weights += weight;
    }
    return weights > 0 ? sum / weights : 0;
}

// A shore pixel is land with sea directly beside, above or below it. Places outside the image do
// not count as sea, so land cut off by the map's edge gets no coast there.
bool IsShore(const Image& land, int x, int y) {
    const auto is_sea = [&](int dx, int dy) {
        return land.Contains(x + dx, y + dy) && land.At(x + dx, y + dy) == kClear;
    };
    return !is_sea(0, 0) && (is_sea(-1, 0) || is_sea(1, 0) || is_sea(0, -1) || is_sea(0, 1));
}

// Goes row by row because DistanceToShore needs the spots sorted by y for its binary search.
Line FindShore(const Image& land) {
    Line shore;
    for (int y = 0; y < land.Height(); ++y) {
        for (int x = 0; x < land.Width(); ++x) {
            if (IsShore(land, x, y)) shore.push_back(SpotOf(x, y));
        }
    }
    return shore;
}

/// At most `limit`. The shore is in the order of its rows.
double DistanceToShore(const Line& shore, Spot spot, double limit) {
    double nearest = limit;
    // Skips the rows too far above to matter. The loop below ends at the first row too far
    // beneath, and that bound tightens with each nearer point found.
    auto point = std::partition_point(shore.begin(), shore.end(), [&](Spot other) { return other.y < spot.y - limit; });
    for (; point != shore.end() && point->y < spot.y + nearest; ++point) {
        // A point this far to the side cannot be nearer, so the square root is spared.
        if (std::abs(point->x - spot.x) < nearest) nearest = std::min(nearest, Distance(*point, spot));
    }
    return nearest;
}

}  // namespace

Image WashGround(const Atlas& atlas, const MapInks& inks) {
    const Ink& ground = inks["ground"];
    return MakeImage(atlas.size.x, atlas.size.y, [&](int x, int y) {
        double lushness = Lushness(atlas, SpotOf(x, y));
        for (const Unevenness& uneven : kGroundUnevenness)
            lushness += uneven.strength * Mottle(SpotOf(x, y), uneven.size);
        return ground.At(lushness);
    });
}

Image WashSea(const Atlas& atlas, const MapInks& inks, const Image& land, const Image& waves) {
    const Ink& sea = inks["sea"];
    const Ink& crest = inks["crest"];
    const ColourNumber coast = inks["line"].first;
    const Line shore = FindShore(land);
    return MakeImage(atlas.size.x, atlas.size.y, [&](int x, int y) {
        if (land.At(x, y) != kClear) return kClear;
        const double pixels = DistanceToShore(shore, SpotOf(x, y), kShelfWidth * atlas.scale);
        // Shore pixels belong to the land, so the line falls on the sea's side: direct neighbours
        // are 1 away and take it, diagonal ones at 1.41 do not.
        if (pixels <= 1) return coast;
        const double offshore = pixels / atlas.scale;
        // Comparing whole pixels makes each ripple one pixel wide: at scale 1 the first covers
        // distances from 4 to just under 5.
        const bool ripple = std::any_of(std::begin(kRipples), std::end(kRipples),
                                        [&](double at) { return std::floor(pixels) == std::floor(at * atlas.scale); });
        const bool wave = offshore > kWavesFrom && waves.TiledAt(x, y) != kClear;
        // The root makes the steps change quickly near the shore: at 16 of 64 pixels the sea is
        // already half way to the deep.
        const double depth = std::sqrt(offshore / kShelfWidth) + kSeaGrain * Mottle(SpotOf(x, y), 1);
        return (ripple || wave ? crest : sea).At(depth);
    });
}

}  // namespace tessaral::tools
