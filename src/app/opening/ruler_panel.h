// The panel of the ruler screen that shows what the force last chosen starts with.
#pragma once

#include "app/opening/player_choice.h"
#include "ui/drawing/draw_context.h"

namespace tessaral {

/// Fills the context. The panel is empty unless the force is a player's.
void DrawRulerPanel(DrawContext context, const PlayerChoice& choice, ForceId force);

}  // namespace tessaral
