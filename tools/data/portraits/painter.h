// Puts a portrait together from the pieces of its recipe, layer upon layer, with outlines and shadows.
#pragma once

#include "tools/data/portraits/pieces.h"

namespace tessaral::tools {

/// The sitter alone, in materials. Unless he is seen from the front he looks to the left.
Image PaintFigure(const Recipe& recipe, Pieces& pieces);

/// The figure on its ground and looking the way that the recipe says, still in materials.
Image SetOnGround(const Image& figure, const Recipe& recipe, Pieces& pieces);

}  // namespace tessaral::tools
