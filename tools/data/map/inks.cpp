/*
 * Numbers the map's inks and keeps three views of them in step: the range of each name, its look
 * in each season's palette and its tile for 16 colours. The constructor passes the gradations and
 * then the single inks to `Add`, which fills all three; the other methods only read them. Numbers
 * run on without gaps from `kFirstMapInk`, so the count of patterns also tells the next free one.
 */
#include "tools/data/map/inks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tools/data/picture/picture_kit.h"
#include "ui/art/map_layout.h"

namespace tessaral::tools {
namespace {

constexpr int kPatternSize = 8;

Rgb ParseLook(const std::string& word, const Field& where) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    // Parsing must use up all six characters, which also catches a word without any hex digit.
    // "1A2B3C" gives 26, 43 and 60.
    if (word.size() != 6 || end != word.data() + word.size()) where.Fail('"' + word + "\" is not a colour as RRGGBB");
    const auto component = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return {component(16), component(8), component(0)};
}

std::vector<std::string> Stops(const Field& field) {
    std::vector<std::string> stops = field.Words();
    if (stops.empty()) field.Fail("a colour is missing");
    return stops;
}

/// The colour at `share` of the way through evenly spaced stops.
Rgb Blend(const Field& field, double share) {
    const std::vector<std::string> stops = Stops(field);
    // With three stops, a share of 0.25 gives place 0.5, halfway between the first two. At share 1
    // there is no stop beyond, so the last is mixed with itself.
    const double place = share * static_cast<double>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const Rgb from = ParseLook(stops[before], field);
    const Rgb to = ParseLook(stops[std::min(before + 1, stops.size() - 1)], field);
    const auto mix = [&](double a, double b) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(a, b, place - std::floor(place))));
    };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

Image Pattern(const Field& field, double share) {
    const std::vector<std::string> paints = Stops(field);
    // Paints are not mixed; the nearest is taken. Two paints over five steps give the first to two
    // steps and the second to three, as halves round up.
    const std::string& paint = paints[std::lround(share * static_cast<double>(paints.size() - 1))];
    return PictureKit().RenderMarkup("<rect width='100%' height='100%' fill='" + paint + "'/>", kPatternSize,
                                     kPatternSize, field.place());
}

}  // namespace

ColourNumber Ink::At(double share) const {
    // The clamp matters at the top: with 4 steps, 0.5 gives the third colour, and 1 would give a
    // fifth.
    return static_cast<ColourNumber>(first + std::clamp(static_cast<int>(share * steps), 0, steps - 1));
}

MapInks::MapInks(const Field& file) : source_(file.place()) {
    file.AllowOnly({"gradations", "inks"});
    seasons_.fill(Palette::OfSeason());
    for (const auto& [name, gradation] : file.EntriesOf("gradations")) {
        gradation.AllowOnly({"steps", "looks"});
        Add(name, gradation["steps"].Number(2, kMapInkCount), gradation["looks"]);
    }
    for (const auto& [name, looks] : file.EntriesOf("inks")) Add(name, 1, looks);
}

void MapInks::Add(const std::string& name, int steps, const Field& looks) {
    const std::vector<Field> columns = looks.Items();
    const bool seasonal = columns.size() == seasons_.size() + 1;
    if (!seasonal && columns.size() != 2) looks.Fail("give one look or four, and then the 16-colour paint");
    // The checks come before any change, so a refused ink leaves nothing half entered.
    if (std::ssize(patterns_) + steps > kMapInkCount) looks.Fail("the map's palette is full");
    if (seasons_.front().Find(name)) looks.Fail("there is already a colour called " + name);

    const auto first = static_cast<ColourNumber>(kFirstMapInk + patterns_.size());
    inks_[name] = {first, steps};
    for (int step = 0; step < steps; ++step) {
        const auto number = static_cast<ColourNumber>(first + step);
        // Five steps get shares 0, 0.25 and so on to 1; a single ink has share 0, and the lower
        // bound of 1 spares it a division by zero.
        const double share = step / std::max(steps - 1.0, 1.0);
        const std::string step_name = step == 0 ? name : name + '_' + std::to_string(step);
        for (std::size_t season = 0; season < seasons_.size(); ++season) {
            seasons_[season].Define(step_name, number, Blend(columns[seasonal ? season : 0], share));
        }
        patterns_[number] = Pattern(columns.back(), share);
    }
}

const Ink& MapInks::operator[](const std::string& name) const {
    const auto found = inks_.find(name);
    if (found == inks_.end()) throw DataError(source_, "the map needs an ink called " + name);
    return found->second;
}

const Ink* MapInks::GradationFrom(ColourNumber colour) const {
    for (const auto& [name, ink] : inks_) {
        // Matches only the first colour of a gradation; a later step or a single ink gives null.
        if (ink.first == colour && ink.steps > 1) return &ink;
    }
    return nullptr;
}

Bytes MapInks::StoredPalettes() const {
    Bytes stored;
    for (const Palette& season : seasons_) {
        const Bytes triplets = season.StoredTriplets(kFirstMapInk, kMapInkCount, 8);
        stored.insert(stored.end(), triplets.begin(), triplets.end());
    }
    return stored;
}

Image MapInks::In16Colours(const Image& image) const {
    return MakeImage(image.Width(), image.Height(), [&](int x, int y) {
        const ColourNumber colour = image.At(x, y);
        // The tile is read at the image's own coordinates, so a pattern runs on unbroken between
        // separate areas of one ink.
        return colour < kFirstMapInk ? colour : patterns_.at(colour).TiledAt(x, y);
    });
}

}  // namespace tessaral::tools
