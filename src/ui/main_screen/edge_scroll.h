// Scrolling the strategic map from the edges of the screen, and the cursors that offer it.
#pragma once

#include "framework/base/geometry.h"
#include "ui/screen/scroll_cursor.h"

namespace tessaral {

/// The way that the map would scroll with the pointer there.
ScrollDirection MainScreenEdgeScrollDirection(Point point);

/// Scrolls once, and goes on while the left button is held at an edge.
void ScrollMapWhileHeld(ScrollDirection direction);

/// Shows the cursor for where the pointer is.
void UpdateMapScrollCursor(Point pointer);

bool IsHotAreaCursorOn();

/// Switches the scroll cursors on or off for the length of a scope.
class HotAreaCursorScope {
public:
    [[nodiscard]] explicit HotAreaCursorScope(bool on);
    ~HotAreaCursorScope();
    HotAreaCursorScope(const HotAreaCursorScope&) = delete;
    HotAreaCursorScope& operator=(const HotAreaCursorScope&) = delete;

private:
    bool was_on_ = IsHotAreaCursorOn();
};

}  // namespace tessaral
