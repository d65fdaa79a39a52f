// Preparing the record for a battle's first day.
#pragma once

#include "battle/state/battlefield.h"

namespace tessaral {

/// Draws the first day's weather and wind, and clears the result, the depot and the grids of units and flags.
void ResetBattleState();

/// Resets the state, lays the battlefield out and records its castles.
void SetUpBattle(const Battlefield& field);

}  // namespace tessaral
