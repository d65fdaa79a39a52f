// A computer unit on the march, in flight and in retreat. Each call is true when the unit did something.
#pragma once

#include "battle/state/grid.h"
#include "core/records/ids.h"

namespace tessaral {

/// Goes as far toward the goal as today's move range allows, and attacks from there if it can; a unit that can get no
/// nearer still attacks. False for `kNoCell`.
bool MoveUnitTowardCell(OfficerId unit, Cell goal);

/// An attacker makes for the depot; otherwise the unit gets as far from the enemy as it can.
bool AiMoveToSafety(OfficerId unit);

/// Leaves the field when the battle is lost or the unit is a mere remnant.
bool AiRetreatIfInDanger(OfficerId unit);

}  // namespace tessaral
