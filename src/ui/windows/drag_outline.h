// Things are dragged as an outline, and move only when the button is released.
#pragma once

#include <functional>

#include "framework/base/geometry.h"

namespace tessaral {

/// In surface coordinates. Drawing it again erases it.
void ToggleOutline(const Rect& rect);

/// While the left button is held, shows the outline that `outline_for` gives for the pointer's distance from where it
/// was `grabbed`. Returns the last one, erased again. All in surface coordinates.
Rect TrackDragOutline(Point grabbed, const Rect& start, const std::function<Rect(Point distance)>& outline_for);

}  // namespace tessaral
