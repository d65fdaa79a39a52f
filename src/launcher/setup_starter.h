// Plovane, the setup starter: checks the system's version and starts the installer, which is not one of our programs.
#pragma once

#include "platform/host.h"

namespace tessaral {

void SetupStarterMain(platform::Host& host);

}  // namespace tessaral
