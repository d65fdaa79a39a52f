// The music room of the opening menu, where the player listens to twenty of the game's pieces.
#pragma once

namespace tessaral {

/// Returns with the opening menu's background and music. The music option is switched on, and stays so.
void RunMusicRoom();

}  // namespace tessaral
