// The program's window, with its menu, its cursors and its size.
#pragma once

namespace tessaral {

/// The commands of the menu bar.
inline constexpr int kExitMenuCommand = 1;
inline constexpr int kVersionMenuCommand = 2;

/// False when the display will not do, which the player is told, or when there is no window to be had.
bool CheckDisplayAndCreateWindow();

/// Gives the window its final size. Where the screen has room for both, the player chooses. False when memory is short.
bool SetUpWindowSize();

}  // namespace tessaral
