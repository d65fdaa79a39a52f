// The back end that players get, on SDL2.
#pragma once

#include <memory>

#include "platform/host.h"

namespace tessaral::platform {

/// Also sets the game folder: the working directory if that holds game files, else the program's own folder.
/// Without a display the host still works, but opens no window and writes its message boxes to standard error.
std::unique_ptr<Host> MakeDesktopHost();

}  // namespace tessaral::platform
