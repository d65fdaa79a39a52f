/*
 * Builds each picture anew from its text grid; all three share one table of inks.
 */
#include "launcher/pictures.h"

#include "native_pictures/grids.h"

namespace tessaral {

platform::Bitmap StartupPicture() { return platform::BitmapFromGrid(kStartupGrid, kGridInks); }

platform::Bitmap LauncherIcon() { return platform::BitmapFromGrid(kLauncherIconGrid, kGridInks); }

platform::Bitmap SetupIcon() { return platform::BitmapFromGrid(kSetupIconGrid, kGridInks); }

}  // namespace tessaral
