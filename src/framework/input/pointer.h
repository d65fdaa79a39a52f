// The pointer and its two buttons, read as levels. Every reading is a poll of the message pump.
// The host draws the cursor and lets it go anywhere, so there is nothing to show, hide, place or confine.
#pragma once

#include "framework/base/geometry.h"
#include "platform/events.h"

namespace tessaral {

struct PointerState {
    Point position;
    bool left = false;
    bool right = false;
};

/// In surface coordinates, limited to the surface. Outside it the buttons count as released until the next press.
PointerState ReadMouse();
Point GetPointerPosition();

/// The same, relative to the pointer origin: in the coordinates of the selected view.
PointerState ReadPointer();
Point GetPointerInView();

void SetPointerOrigin(Point origin);
Point GetPointerOrigin();

bool IsLeftButtonDown();
bool IsRightButtonDown();
bool IsAnyButtonDown();
bool AreBothButtonsDown();

/// Counts both buttons as released, without polling.
void ClearButtons();

// For the message pump.
void StorePointerPosition(Point position);
void StoreButton(platform::Button button, bool down);

}  // namespace tessaral
