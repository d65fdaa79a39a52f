// The system commands: settings, saving, loading, and the ways to stop playing.
#pragma once

namespace tessaral {

/// True when the turn is to end: a game was loaded, the player starts anew, or he has left his force to the computer.
bool CommandSystem(int item);

}  // namespace tessaral
