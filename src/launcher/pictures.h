// The pictures of data/pictures/native/. They are built into the programs, which run before the game is installed.
#pragma once

#include "platform/bitmap.h"

namespace tessaral {

platform::Bitmap StartupPicture();
platform::Bitmap LauncherIcon();
platform::Bitmap SetupIcon();

}  // namespace tessaral
