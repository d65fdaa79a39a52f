// The player's invasion: the target, the officers with their formations, and the provisions.
#pragma once

namespace tessaral {

/// Leaves a battle pending, unless the player backs out.
void CommandInvade();

}  // namespace tessaral
