#include "framework/views/button.h"

#include "framework/graphics/draw_state.h"
#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "framework/views/view_list.h"

namespace tessaral {

bool Button::TrackButtonPress(EventRecord& event) {
    if (!FollowPointer(event)) return false;
    ShowPressed(false);
    return true;
}

bool Button::FollowPointer(EventRecord& event) {
    if (!Contains(event.point)) return false;
    // The press itself counts, so a tap that is over before the first reading is still a click. It is tested where it
    // was made, because the event's point may be where a neighbour's press was let go.
    if (Contains(event.screen_point - GetPointerOrigin())) ShowPressed(true);
    for (;;) {
        const PointerState pointer = ReadPointer();
        event.point = pointer.position;
        if (!pointer.left) break;
        ShowPressed(Contains(event.point));
        IdleUntilInput();
    }
    if (pressed_) event.id = Id();
    return pressed_;
}

bool Button::IsCovered() const {
    const View* window = Parent();
    while (window != nullptr && window->Parent() != nullptr) window = window->Parent();
    return AnyViewOverlaps(ScreenRect(), window);
}

void Button::ShowPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    DrawFace(pressed);
}

}  // namespace tessaral
