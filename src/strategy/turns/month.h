// The month of turns: every force acts once, in the order that the calendar step has drawn.
#pragma once

namespace tessaral {

/// Starts with the first force, or where a loaded game stood. Ends early when a game is loaded, when the player
/// returns to the opening, or when one force holds every city, which sets `StateFlag::kUnified`.
void PlayMonth();

}  // namespace tessaral
