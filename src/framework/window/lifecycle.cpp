/*
 * Starts the framework and ends the program by unwinding: ShutdownFramework clears the surface
 * while the graphics still exist, then ExitGame releases them, closes the window and throws.
 */
#include "framework/window/lifecycle.h"

#include "framework/graphics/draw_state.h"
#include "framework/graphics/surface.h"
#include "framework/input/message_pump.h"
#include "framework/memory/out_of_memory.h"
#include "platform/host.h"

namespace tessaral {

bool StartFramework() {
    InitGraphics();
    ResetGraphics();
    InstallOutOfMemoryHandler();
    return true;
}

void ShutdownFramework(int exit_code) {
    RemoveOutOfMemoryHandler();
    ClearSurface();
    ExitGame(exit_code);
}

void ExitGame(int exit_code) {
    // Dropped first, so that the callback is no longer set when the window closes.
    SetCloseCallback(nullptr);
    ReleaseGraphics();
    platform::GetHost().GetDisplay().CloseWindow();
    throw ProgramExit{exit_code};
}

}  // namespace tessaral
