#include "tools/data/portraits/portrait_set.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "tools/data/portraits/painter.h"

namespace tessaral::tools {
namespace {

constexpr int kMostAttempts = 400;
/// After these a sitter may wear the same hat as his neighbour, for he may have no other.
constexpr int kChoosyAttempts = 40;
/// Two portraits differ in at least this many pixels of their line work, whatever their colours.
constexpr std::size_t kLeastDifference = 300;

/// These lie side by side, and would run into one another if they had the same dye.
constexpr std::pair<std::string_view, std::string_view> kNeighbouringDyes[] = {
    {"ground_dye", "robe_dye"}, {"ground_dye", "cloth_dye"}, {"ground_dye", "metal_dye"}, {"trim_dye", "robe_dye"}};

bool HasClash(const Recipe& recipe) {
    return std::any_of(std::begin(kNeighbouringDyes), std::end(kNeighbouringDyes), [&recipe](const auto& slots) {
        return recipe.Of(slots.first).name == recipe.Of(slots.second).name;
    });
}

using LineWork = std::bitset<kPortraitWidth * kPortraitHeight>;

LineWork LineWorkOf(const Image& figure, const Pieces& pieces) {
    const ColourNumber hair = pieces.Colour("hair");
    const ColourNumber hair_line = pieces.Colour("hair_dark");
    LineWork lines;
    std::size_t at = 0;
    for (const ColourNumber pixel : figure.Pixels()) {
        lines[at++] = pixel == colour::kInk || pixel == hair || pixel == hair_line;
    }
    return lines;
}

struct Likeness {
    const Sitter* sitter;
    std::string hat;
    LineWork lines;
};

/// The officer editor shows the portraits side by side in the order of their numbers.
bool NeighbourWears(const std::string& hat, const Sitter& sitter, const std::vector<Likeness>& taken) {
    constexpr int kReach = 2;
    return std::any_of(taken.begin(), taken.end(), [&](const Likeness& other) {
        return std::abs(other.sitter->portrait - sitter.portrait) <= kReach && other.hat == hat;
    });
}

/// The figure is in materials. Adds its likeness to those that are `taken`.
std::pair<Recipe, Image> FindUnlikeFigure(const Sitter& sitter, const RecipeBook& book, Pieces& pieces,
                                          std::vector<Likeness>& taken) {
    std::string fault = "needs different dyes for the ground and what he wears, and for robe and trim";
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        Recipe recipe = book.Draw(sitter, attempt);
        if (HasClash(recipe)) continue;
        const std::string hat = recipe.Of("hat").name;
        if (attempt < kChoosyAttempts && NeighbourWears(hat, sitter, taken)) continue;
        Image figure = PaintFigure(recipe, pieces);
        const LineWork lines = LineWorkOf(figure, pieces);
        const auto twin = std::find_if(taken.begin(), taken.end(), [&lines](const Likeness& other) {
            return (lines ^ other.lines).count() < kLeastDifference;
        });
        if (twin == taken.end()) {
            taken.push_back({&sitter, hat, lines});
            return {std::move(recipe), std::move(figure)};
        }
        fault = "looks too much like " + twin->sitter->name;
    }
    throw DataError(sitter.place, sitter.name + ' ' + fault);
}

}  // namespace

std::vector<Image> PaintPortraits(const std::vector<Sitter>& sitters, const RecipeBook& book, Pieces& pieces,
                                  const Dyes& dyes) {
    // Those who are set by hand go first, for they have the least room to give way.
    std::vector<std::size_t> order(sitters.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_partition(order.begin(), order.end(), [&](std::size_t i) { return book.HasOwnLine(sitters[i]); });

    std::vector<Image> portraits(sitters.size());
    std::vector<Likeness> taken;
    for (const std::size_t i : order) {
        const auto [recipe, figure] = FindUnlikeFigure(sitters[i], book, pieces, taken);
        portraits[i] = dyes.Apply(SetOnGround(figure, recipe, pieces), recipe);
    }
    return portraits;
}

}  // namespace tessaral::tools
