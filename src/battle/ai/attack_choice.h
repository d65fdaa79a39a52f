// The computer's choice of a target and of a kind of attack.
#pragma once

#include "battle/state/grid.h"
#include "core/records/ids.h"

namespace tessaral {

/// Stores the unit's best attack from the cell, if it has one, with `SetAiTarget` and `SetUnitAttackKind`.
void PlanAttackFromCell(OfficerId unit, Cell cell);

}  // namespace tessaral
