// White speech balloons, sized to their text. They are two lines high, and grow upward for more.
#pragma once

#include <string_view>

#include "ui/drawing/draw_context.h"

namespace tessaral {

/// `anchor` has the x at which the tail ends, and the y of a two-line balloon's top. The first is for a speaker on the
/// balloon's left, the second for one on its right.
void DrawTextBalloonLeft(const DrawContext& context, Point anchor, std::string_view text);
void DrawTextBalloonRight(const DrawContext& context, Point anchor, std::string_view text);

}  // namespace tessaral
