// The player's part of a side's turn: choosing units on the map, and moving and attacking with them.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Takes orders until every unit of the current side has acted or the player ends them. True when the battle is over.
bool RunPlayerSide();

/// The orders for one unit, or for another that the player switches to. True when the battle is over.
bool RunUnitAction(OfficerId officer);

}  // namespace tessaral
