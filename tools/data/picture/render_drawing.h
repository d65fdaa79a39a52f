// Renders a drawing of a kit, by first writing it out as plain SVG: uses are replaced by what they name, repeats by
// copies, captions by paths and paints by the rasteriser's codes.
#pragma once

#include "tools/data/picture/picture_kit.h"

namespace tessaral::tools {

Image RenderDrawing(const PictureKit& kit, const Drawing& drawing, int width, int height);

}  // namespace tessaral::tools
