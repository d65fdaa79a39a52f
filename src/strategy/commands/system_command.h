// The system commands: settings, saving, loading, and the ways to stop playing.
#pragma once

namespace tessaral {

/// The items of the group's pop-up, from the left.
enum SystemItem { kSettings, kSave, kLoad, kEnd };
/// The rows of the menu of ways to stop; the last is offered only while others play on.
enum EndRow { kQuit, kRestart, kWatch, kWithdraw };

/// True when the turn is to end: a game was loaded, the player starts anew, or he has left his force to the computer.
bool CommandSystem(int item);

}  // namespace tessaral
