// The drawings of the portrait kit as layers of a portrait, seen from the front or turned to the left.
#pragma once

#include <map>
#include <string>

#include "tools/data/picture/picture_kit.h"
#include "tools/data/portraits/recipe.h"

namespace tessaral::tools {

inline constexpr int kPortraitWidth = 64;
inline constexpr int kPortraitHeight = 80;

/// How a drawing that is made about x = 0 is laid on the portrait. Narrowing its far half and widening its near half
/// turns a front view into a three-quarter view, so that few pieces need to be drawn twice.
struct Projection {
    int middle = kPortraitWidth / 2;
    double far = 1;
    double near = 1;
};

class Pieces {
public:
    explicit Pieces(PictureKit kit) : kit_(std::move(kit)) {}

    /// The name of the drawing `<slot>_<choice><ending>`; empty when the choice is "none" or has no such drawing.
    /// A choice that has no drawing at all is an error.
    std::string Find(const Recipe& recipe, const std::string& slot, const std::string& ending = "") const;

    /// A drawing at the size of a portrait; clear for an empty name.
    const Image& Layer(const std::string& name, const Projection& projection);

    /// A pixel grid at its own size; empty for an empty name.
    const Image& Grid(const std::string& name);

    ColourNumber Colour(std::string_view name) const { return kit_.GetPalette().Find(name).value(); }

private:
    PictureKit kit_;
    std::map<std::string, Image> rendered_;
};

}  // namespace tessaral::tools
