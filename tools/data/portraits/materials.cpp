/*
 * Numbers the tones of the materials after the game's colours, darkens them by one step, and at
 * the end swaps them for real paints. The numbering is the contract between these steps: three
 * tones for each material, light to dark, in the order of the material list. Shading is arithmetic
 * on these numbers, and so is the final lookup of a paint.
 */
#include "tools/data/portraits/materials.h"

#include <iterator>

#include "tools/data/picture/paint.h"

namespace tessaral::tools {
namespace {

constexpr std::string_view kMaterials[] = {"flesh", "iris", "hair", "cloth", "robe", "trim", "metal", "ground"};
constexpr std::string_view kToneEndings[] = {"_light", "", "_dark"};
constexpr int kTones = std::size(kToneEndings);
/// The tones are numbered from here on, after the game's colours.
constexpr int kFirstTone = 16;

}  // namespace

// With three tones from 16 on, flesh takes 16 to 18, iris 19 to 21 and hair 22 to 24. The loops
// must run in this order, for Darker and Dyes::Apply count on it.
Palette MaterialPalette() {
    Palette palette = Palette::OfSeason();
    ColourNumber number = kFirstTone;
    for (const std::string_view material : kMaterials) {
        for (const std::string_view ending : kToneEndings) {
            palette.Define(std::string(material).append(ending), number++, {});
        }
    }
    return palette;
}

ColourNumber Darker(ColourNumber colour) {
    const bool has_darker = colour >= kFirstTone && (colour - kFirstTone) % kTones != kTones - 1;
    return has_darker ? static_cast<ColourNumber>(colour + 1) : colour;
}

// Tones are looked up among the game's colours only, so a dye cannot be made from a material. A
// plain colour name becomes a picture of one pixel, which tiles like a larger pattern.
Dyes::Dyes(const Field& table) {
    const Palette palette = Palette::OfSeason();
    const auto colours = [&palette](std::string_view name) -> std::optional<Image> {
        if (const auto number = palette.Find(name)) return Image(1, 1, *number);
        return std::nullopt;
    };
    for (const auto& [name, dye] : table.Entries()) {
        for (const Field& tone : dye.Items(kTones)) {
            tones_[name].push_back(ParsePaint(tone.Text(), colours, tone.place()));
        }
    }
}

Image Dyes::Apply(const Image& picture, const Recipe& recipe) const {
    std::vector<const Image*> paints;
    for (const std::string_view material : kMaterials) {
        const Choice& choice = recipe.Of(std::string(material) + "_dye");
        const auto dye = tones_.find(choice.name);
        if (dye == tones_.end()) throw DataError(choice.place, "there is no dye called " + choice.name);
        // The paints line up with the tone numbers: colour 20, the middle tone of iris, finds
        // paints[20 - 16], the second paint of the second material.
        for (const Image& tone : dye->second) paints.push_back(&tone);
    }
    return MakeImage(picture.Width(), picture.Height(), [&](int x, int y) {
        const ColourNumber colour = picture.At(x, y);
        return colour < kFirstTone ? colour : paints[colour - kFirstTone]->TiledAt(x, y);
    });
}

}  // namespace tessaral::tools
