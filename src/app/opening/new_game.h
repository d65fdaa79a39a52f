// Turns a loaded scenario and the players' choices into a game that is ready for its first month.
#pragma once

#include "app/opening/player_choice.h"

namespace tessaral {

/// Completes the new forces, lets the other registered officers wait for their debut, and applies the fictional mode.
void SetUpNewGame(const NewForceList& new_forces);

}  // namespace tessaral
