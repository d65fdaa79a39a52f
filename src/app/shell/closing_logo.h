// The last screen of the program.
#pragma once

namespace tessaral {

/// Shows the emblem until a click, and leaves the screen black. It needs nothing that start-up loads.
void ShowClosingLogo();

}  // namespace tessaral
