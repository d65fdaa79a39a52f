// The game's icons and cursors, drawn in data/pictures/native/.
#pragma once

#include "platform/bitmap.h"

namespace tessaral {

platform::Bitmap GameIcon();
/// Below the game's own in the version dialog.
platform::Bitmap SealIcon();

/// Gives the host the arrows of the eight ways in which a map can scroll.
void LoadScrollCursors();

}  // namespace tessaral
