// The whole game, on whichever host is the current one: `Velk` runs it on the desktop, tests and tools headless.
#pragma once

#include <functional>

namespace tessaral {

/// The opening when one is due, the calendar's step, the forces' turns and, after a unification, the ending.
void RunMainLoopOnce();
[[noreturn]] void RunMainLoop();

/// Opens the window, starts the program up, runs `play` and takes everything down again. Gives the process's status.
/// A tool that needs no opening passes its own `play`, which finds the screen black and may return.
int RunGame(const std::function<void()>& play = RunMainLoop);

}  // namespace tessaral
