#include "framework/window/lifecycle.h"

#include "framework/input/message_pump.h"
#include "platform/host.h"

namespace tessaral {

bool StartFramework() {
    return true;  // STUB: the surface is not built yet
}

void ShutdownFramework(int exit_code) {
    ExitGame(exit_code);  // STUB: the surface is not built yet
}

void ExitGame(int exit_code) {
    SetCloseCallback(nullptr);
    platform::GetHost().GetDisplay().CloseWindow();
    throw ProgramExit{exit_code};
}

}  // namespace tessaral
