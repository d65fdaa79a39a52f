// Every way out of the program. Each ends by throwing `ProgramExit`, and so releases on its way whatever is held.
#pragma once

#include <string_view>

namespace tessaral {

// The process's status: whoever started the program learns from it whether the game ended as a game should, or
// could not start or go on.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitOutOfMemory = 2;

/// The answer to the window's close box and to the menu: asks first, and returns if the player stays.
void ConfirmExit();

/// The ordinary exit, with the closing logo.
[[noreturn]] void ShutDownProgram();
/// After a player's victory: the closing movie, then the logo.
[[noreturn]] void EndOfGame();

/// Start-up cannot go on, and has said why.
[[noreturn]] void FatalExit();
[[noreturn]] void ExitOnOutOfMemory();
/// Names the file. There is no logo, since that is a data file too.
[[noreturn]] void ExitOnBadDataFile(std::string_view name);

}  // namespace tessaral
