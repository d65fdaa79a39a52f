// Turning units: toward an opponent, and against the greatest threat once they have acted.
#pragma once

#include "battle/state/battle_state.h"

namespace tessaral {

Facing DirectionBetweenUnits(OfficerId from, OfficerId to);

enum class Redraw { kNo, kYes };

void TurnUnitToward(OfficerId unit, OfficerId other, Redraw redraw);

/// The computer's choice: the facing with the most enemy soldiers in front.
void ChooseBestFacing(OfficerId unit);

/// The player's choice; a cancel keeps the facing.
void AskForFacing(OfficerId unit);

/// Asks the player, or chooses for a computer unit.
void SetFacingAfterAction(OfficerId unit);

}  // namespace tessaral
