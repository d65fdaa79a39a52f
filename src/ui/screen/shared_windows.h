// Brings up and takes down what all screens share.
#pragma once

namespace tessaral {

/// Once the surface has its final size: lays out the screen, centres the number pad, empties the portrait cache and
/// lets message scripts show their boxes, speeches and pictures. The screen is left black.
void BuildSharedWindows();

/// Closes the windows that scripts have left open. Safe to call at any time, and more than once.
void DestroySharedWindows();

}  // namespace tessaral
