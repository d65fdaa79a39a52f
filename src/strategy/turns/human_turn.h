// The turn of a player's force on the main screen.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Brings the map to his capital and greets him. The turn that a loaded game resumes has had its greeting.
void BeginHumanTurn(CityId capital, bool resumed);

/// Takes his commands, and fights the battles that they start, until he rests, leaves or has lost everything.
void RunCommandLoop();

}  // namespace tessaral
