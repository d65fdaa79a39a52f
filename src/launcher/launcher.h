// Wendax, the start-up launcher: offers to start the installed game, or starts the setup starter when there is none.
#pragma once

#include "platform/host.h"

namespace tessaral {

void LauncherMain(platform::Host& host);

}  // namespace tessaral
