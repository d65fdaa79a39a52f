// The framework's start, and the one way out of the program.
#pragma once

namespace tessaral {

/// The program leaves from deep inside its loops: this is thrown by ExitGame and caught in `main`, and nowhere else.
/// Any poll or wait may throw it, so a destructor must do neither. It is no std::exception, since it is no error.
struct ProgramExit {
    int code = 0;
};

/// Brings up the graphics on the registered surface; false when that fails.
bool StartFramework();
/// Clears the screen and leaves through ExitGame.
[[noreturn]] void ShutdownFramework(int exit_code);
/// Closes the window and throws ProgramExit.
[[noreturn]] void ExitGame(int exit_code);

}  // namespace tessaral
