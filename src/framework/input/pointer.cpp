/*
 * Holds the last pointer position and button levels that the pump stored, and reports them on
 * demand. All readings go through ReadMouse, which polls first, so each may sleep or handle an
 * event. ReadPointer then subtracts the origin.
 */
#include "framework/input/pointer.h"

#include <optional>

#include "framework/base/run_state.h"
#include "framework/graphics/surface.h"
#include "framework/input/message_pump.h"

namespace tessaral {
namespace {

struct Pointer {
    /// Until the host reports one the pointer counts as in the middle, where it scrolls no map.
    std::optional<Point> position;
    bool left = false;
    bool right = false;
    Point origin;
};

RunState<Pointer> pointer;

}  // namespace

PointerState ReadMouse() {
    PumpForPoll(Poll::kButtons);
    const Point size = GetSurfaceSize();
    const Point position = pointer->position.value_or(size / 2);
    const Point inside = MaxPoint(MinPoint(position, size - Point{1, 1}), {});
    // Outside the surface no button counts as pressed. On a 320 x 200 surface, (330, 50) reads as
    // (319, 50) with both buttons up, and they stay up until the next press is stored.
    if (inside != position) ClearButtons();
    return {inside, pointer->left, pointer->right};
}

Point GetPointerPosition() { return ReadMouse().position; }

PointerState ReadPointer() {
    PointerState state = ReadMouse();
    state.position -= pointer->origin;
    return state;
}

Point GetPointerInView() { return ReadPointer().position; }

void SetPointerOrigin(Point origin) { pointer->origin = origin; }

Point GetPointerOrigin() { return pointer->origin; }

bool IsLeftButtonDown() { return ReadMouse().left; }

bool IsRightButtonDown() { return ReadMouse().right; }

bool IsAnyButtonDown() { return IsLeftButtonDown() || IsRightButtonDown(); }

bool AreBothButtonsDown() { return IsLeftButtonDown() && IsRightButtonDown(); }

void ClearButtons() {
    pointer->left = false;
    pointer->right = false;
}

// Stored without clamping, because ReadMouse has to notice when the pointer is outside.
void StorePointerPosition(Point position) { pointer->position = position; }

void StoreButton(platform::Button button, bool down) {
    (button == platform::Button::kLeft ? pointer->left : pointer->right) = down;
}

}  // namespace tessaral
