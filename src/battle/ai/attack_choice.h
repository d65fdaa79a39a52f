// The computer's choice of a target and of a kind of attack.
#pragma once

#include "battle/state/grid.h"
#include "core/records/ids.h"

namespace tessaral {

// Each makes the unit's best attack, and is false when it did nothing.

bool AttackFromHere(OfficerId unit);
/// Moves first when that promises more.
bool AttackOrMoveToAttack(OfficerId unit);

/// Charges through an adjacent enemy to get out of a fire.
bool AiChooseCharge(OfficerId unit);

/// Stores the unit's best attack from the cell, if it has one, with `SetAiTarget` and `SetUnitAttackKind`.
void PlanAttackFromCell(OfficerId unit, Cell cell);

}  // namespace tessaral
