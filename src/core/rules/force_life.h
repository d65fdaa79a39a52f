// The founding and the end of a force, and its monthly allowance of commands.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Founds a force in the slot. The caller gives it a city and puts the ruler there.
void InstallNewRuler(ForceId force, OfficerId ruler);
/// Empties the slot and drops what other forces had to do with it. Its serving officers are the caller's concern.
void ClearForce(ForceId force);
/// Destroys the force. With the last player's force, or the last of all, the game is over.
void EliminateForce(ForceId force);

/// When it has none, the player is told so.
bool CheckCommandsLeft(ForceId force);

}  // namespace tessaral
