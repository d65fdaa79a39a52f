// The size and place of the game's one window.
#pragma once

#include "framework/base/geometry.h"
#include "platform/display.h"

namespace tessaral {

/// The largest client area that the screen has room for, below a caption and a menu bar.
Point GetScreenWorkArea();

/// Gives the window a client area of `size`, at most the surface's.
void PlaceWindow(Point size, platform::Placement placement);

}  // namespace tessaral
