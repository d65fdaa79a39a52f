// The body of a duel: the first charge, then bouts of feints and one strike each, in which a comrade may take over.
#pragma once

#include "battle/duel/stage.h"

namespace tessaral {

DuelTurn RunDuelBouts(DuelStage& stage);

}  // namespace tessaral
