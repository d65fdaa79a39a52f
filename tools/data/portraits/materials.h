// The pieces of the portrait kit are drawn in materials, such as flesh, hair and robe, each in three tones. A portrait
// is put together and shaded in these, and gets its real colours last, from the dyes chosen for the sitter.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/data/picture/image.h"
#include "tools/data/picture/palette.h"
#include "tools/data/portraits/recipe.h"

namespace tessaral::tools {

/// The game's colours, and `flesh_light`, `flesh`, `flesh_dark` and so on for every material.
Palette MaterialPalette();

/// The next darker tone of a material; any other colour stays.
ColourNumber Darker(ColourNumber colour);

class Dyes {
public:
    /// Reads a table of `name = [light, middle, dark]`.
    explicit Dyes(const Field& table);

    /// Gives every material the dye that the recipe names under `<material>_dye`.
    Image Apply(const Image& picture, const Recipe& recipe) const;

private:
    std::map<std::string, std::vector<Image>, std::less<>> tones_;
};

}  // namespace tessaral::tools
