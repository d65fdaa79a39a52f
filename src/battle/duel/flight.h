// A duellist runs for it: he is shot down, turns in the saddle to shoot back, is ridden down, or gets away.
#pragma once

#include "battle/duel/stage.h"

namespace tessaral {

DuelTurn RunDuelFlight(DuelStage& stage, DuelFighter& fleeing);

}  // namespace tessaral
