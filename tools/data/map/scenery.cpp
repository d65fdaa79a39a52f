#include "tools/data/map/scenery.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace tessaral::tools {
namespace {

/// Places tried for each square of a kind's spacing; enough to leave few gaps.
constexpr double kTriesPerPlace = 14;
/// The land is seen from the south and above, so rows stand closer than columns.
constexpr double kForeshortening = 1.4;
/// The share of its height from which a graded piece thins out into the ground, like a mountain's foot in mist.
constexpr double kMistFrom = 0.8;

struct Placed {
    const Image* piece;
    Spot foot;
    double spacing;

    int Left() const { return static_cast<int>(foot.x) - piece->Width() / 2; }
    int Top() const { return static_cast<int>(foot.y) - piece->Height() * 3 / 4; }
};

/// The piece with each gradation run from its top to its foot.
Image Graded(const Image& piece, const MapInks& inks) {
    return MakeImage(piece.Width(), piece.Height(), [&](int x, int y) {
        const Ink* gradation = inks.GradationFrom(piece.At(x, y));
        if (gradation == nullptr) return piece.At(x, y);
        const double down = (y + 2 * Chance(x, y) - 0.5) / piece.Height();
        const bool misted = Chance(y, x) < (down - kMistFrom) / (1 - kMistFrom);
        return misted ? kClear : gradation->At(down);
    });
}

class Strewing {
public:
    Strewing(const Image& water, const Image& taken) : water_(water), taken_(taken) {}

    void Fill(const Belt& belt, const std::vector<const Image*>& pieces, double spacing) {
        // Each belt has its own series of chances, so that a change to one leaves the others much as they were.
        const int series = static_cast<int>(belt.middle.front().x + belt.middle.back().y);
        int draws = 0;
        const auto chance = [&] { return Chance(series, ++draws); };
        const auto one_of = [&](const auto& all) { return all[static_cast<std::size_t>(chance() * all.size())]; };

        const double area = (belt.middle.size() + 2 * belt.spread) * 2 * belt.spread;
        const double tries = kTriesPerPlace * area / (spacing * spacing);
        for (int attempt = 0; attempt < tries; ++attempt) {
            const double angle = chance() * 2 * std::numbers::pi;
            const double reach = chance() * belt.spread;
            const Spot foot = one_of(belt.middle) + Spot{std::cos(angle), std::sin(angle)} * reach;
            const Placed candidate{one_of(pieces), foot, spacing};
            if (!IsCrowded(candidate) && !IsInTheWay(candidate)) placed_.push_back(candidate);
        }
    }

    std::vector<Placed> FromBackToFront() const {
        std::vector<Placed> sorted = placed_;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Placed& a, const Placed& b) {
            return a.Top() + a.piece->Height() < b.Top() + b.piece->Height();
        });
        return sorted;
    }

private:
    bool IsCrowded(const Placed& candidate) const {
        return std::any_of(placed_.begin(), placed_.end(), [&](const Placed& other) {
            const Spot apart = other.foot - candidate.foot;
            const double least = (other.spacing + candidate.spacing) / 2;
            return std::abs(apart.x) < least && std::hypot(apart.x, apart.y * kForeshortening) < least;
        });
    }

    bool IsInTheWay(const Placed& candidate) const {
        constexpr int kCoreReach = 4;
        const Image& piece = *candidate.piece;
        for (int y = 0; y < piece.Height(); ++y) {
            for (int x = 0; x < piece.Width(); ++x) {
                if (piece.At(x, y) == kClear) continue;
                const int map_x = candidate.Left() + x;
                const int map_y = candidate.Top() + y;
                if (water_.At(map_x, map_y) != kClear) return true;
                // A mountain's flanks may pass behind a road or a town.
                if (std::abs(x - piece.Width() / 2) <= kCoreReach && taken_.At(map_x, map_y) != kClear) return true;
            }
        }
        return false;
    }

    const Image& water_;
    const Image& taken_;
    std::vector<Placed> placed_;
};

/// The ink `shadow` is no colour of its own: it darkens the ground below.
void Print(Image& map, const Placed& placed, const MapInks& inks) {
    const Ink& ground = inks["ground"];
    const Ink& shade = inks["ground_shade"];
    const ColourNumber shadow = inks["shadow"].first;
    for (int y = 0; y < placed.piece->Height(); ++y) {
        for (int x = 0; x < placed.piece->Width(); ++x) {
            const ColourNumber below = map.At(placed.Left() + x, placed.Top() + y);
            ColourNumber colour = placed.piece->At(x, y);
            if (colour == shadow) {
                colour = ground.Holds(below) ? shade.At((below - ground.first + 0.5) / ground.steps) : kClear;
            }
            if (colour != kClear) map.Set(placed.Left() + x, placed.Top() + y, colour);
        }
    }
}

}  // namespace

void StrewScenery(Image& ground, const Atlas& atlas, const MapInks& inks, const PictureKit& kit, const Image& water,
                  const Image& taken) {
    std::deque<Image> all_pieces;
    Strewing strewing(water, taken);
    for (const Scenery& scenery : atlas.scenery) {
        std::vector<const Image*> pieces;
        for (const std::string& name : scenery.pieces) {
            kit.Find(name, scenery.source);
            pieces.push_back(&all_pieces.emplace_back(Graded(kit.Render(name, {"", scenery.colours}), inks)));
        }
        for (const Belt& belt : scenery.belts) strewing.Fill(belt, pieces, scenery.spacing);
    }
    for (const Placed& placed : strewing.FromBackToFront()) Print(ground, placed, inks);
}

}  // namespace tessaral::tools
