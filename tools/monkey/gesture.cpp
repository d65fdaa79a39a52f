/*
 * Builds mouse and key gestures as lists of steps. Click puts press and release into one step,
 * while Drag and the two holds spread them, so that the game waits in between.
 */
#include "tools/monkey/gesture.h"

namespace tessaral::tools {
namespace {

using platform::Button;
using platform::Event;

Event Move(Point point) { return {.type = Event::Type::kPointerMove, .position = {point.x, point.y}}; }

Event Press(Point point, Button button = Button::kLeft) {
    return {.type = Event::Type::kButtonDown, .position = {point.x, point.y}, .button = button};
}

Event Release(Point point, Button button = Button::kLeft) {
    return {.type = Event::Type::kButtonUp, .position = {point.x, point.y}, .button = button};
}

// Leaves the steps in between empty, which keeps the button down: with 3 waits the press is step 0
// and the release step 3. There must be at least 1 wait, or the last step would overwrite the
// first.
Gesture WithWaitsBetween(const GestureStep& first, int waits, const GestureStep& last) {
    Gesture gesture(waits + 1);
    gesture.front() = first;
    gesture.back() = last;
    return gesture;
}

}  // namespace

Gesture Click(Point point, Button button) { return {{Move(point), Press(point, button), Release(point, button)}}; }

Gesture Hold(Point point, int waits) { return WithWaitsBetween({Move(point), Press(point)}, waits, {Release(point)}); }

Gesture HoldBothButtons(Point point, int waits) {
    return WithWaitsBetween({Move(point), Press(point), Press(point, Button::kRight)}, waits,
                            {Release(point), Release(point, Button::kRight)});
}

Gesture Drag(Point from, Point to) { return {{Move(from)}, {Press(from)}, {Move(to)}, {Release(to)}}; }

Gesture Send(const Event& event) { return {{event}}; }

}  // namespace tessaral::tools
