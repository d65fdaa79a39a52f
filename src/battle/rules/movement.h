// Moving units, and what follows a move: captures, getting stuck in a marsh, and the attack on arrival.
#pragma once

#include <optional>

#include "battle/state/battle_state.h"

namespace tessaral {

/// Moves the unit in one jump; `kNoCell` takes it off the map. On a friend's cell it passes without displacing him.
void PlaceUnitOnCell(OfficerId officer, Cell cell, std::optional<Facing> facing = std::nullopt);

/// Walks toward the cell as far as the move points reach, and gives the points left without storing them.
int WalkUnitToCell(OfficerId officer, Cell destination);

/// Walks and asks the player to confirm. False when the unit did not move or the move was taken back.
bool MoveUnitByPlayer(OfficerId officer, Cell destination);
/// False when the unit did not move.
bool MoveUnitByComputer(OfficerId officer, Cell destination);

/// Ends the unit's action for the day.
void RunAfterMoveRules(OfficerId officer);

/// True when an attack was made. The computer makes the one named by `SetAiTarget` and `SetUnitAttackKind`, or
/// plans one now.
bool OfferAttackAfterMove(OfficerId officer);

/// The unit's formation was changed: it gets the new one's move points.
void ResetMovePointsAfterFormationChange(OfficerId officer);

}  // namespace tessaral
