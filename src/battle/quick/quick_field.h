// The makeshift field of a quick battle: random ground, a row of castles, and the units lined up behind them. A cell
// matters only for its cover and for the skills that need some ground.
#pragma once

#include "battle/state/terrain.h"

namespace tessaral {

/// Plain, mountain or water, by the country around the battle city.
Terrain GetPrevailingGround();

/// Resets the state, lays the field out, and places every unit that has arrived. All units become delegated.
void SetUpQuickBattle();

/// Counts every march down by a day and places those who arrive.
void AdvanceAllQuickArrivals();

}  // namespace tessaral
