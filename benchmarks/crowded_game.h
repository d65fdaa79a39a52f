// The game that every benchmark measures.
#pragma once

namespace tessaral {

/// Starts the scenario with the most forces, at the middle level, and lets the computer play so many months of it.
void StartCrowdedGame(int months_played = 0);

}  // namespace tessaral
