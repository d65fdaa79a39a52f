// Leaving the program from one of the game's own menus.
#pragma once

namespace tessaral {

/// Thanks the player, stops the music and ends the program.
[[noreturn]] void QuitGame();

/// The shell's farewell, which does not return. Without one the window simply closes.
void SetQuitHandler(void (*handler)());

}  // namespace tessaral
