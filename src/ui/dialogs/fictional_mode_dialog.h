// The window 虛構模式, in which the player says what the fictional mode is to draw anew.
#pragma once

namespace tessaral {

/// On choosing the mode: starts with all eight switches on. False when he cancels, and so goes back to history.
bool ChooseFictionSwitches();

/// Later: starts with the switches as they are, and a cancel puts them back.
void ReviseFictionSwitches();

}  // namespace tessaral
