// The screen of a duel: the two panels and their bars above the arena, whose ground rises from left to right.
#pragma once

#include "battle/duel/duel_display.h"

namespace tessaral {

/// For `SetDuelDisplay`.
DuelDisplay& GetDuelScreen();

}  // namespace tessaral
