// Saving the game into one of the ten slots, and loading one. A file that fails is reported and changes nothing.
#pragma once

namespace tessaral {

void SaveGameCommand();

/// True when a game was loaded; its month is then marked to be resumed. The map is the caller's to redraw.
bool LoadGameCommand();

}  // namespace tessaral
