// Painting over the window texture: single values that change, and the ground of whole screens.
#pragma once

#include <string_view>

#include "ui/drawing/draw_context.h"

namespace tessaral {

/// Wipes one line of `width` pixels and prints the text there, in the context's colours.
void DrawCaptionBar(DrawContext context, Point position, int width, std::string_view text);

/// Fills the game area with the texture, for screens that do not show the map.
void PaintMainViewBackground();

}  // namespace tessaral
