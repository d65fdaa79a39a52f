/*
 * Filters clicks for the buttons and picks the shade that a derived class then draws in `Paint`.
 */
#include "ui/widgets/push_button.h"

#include "framework/graphics/surface.h"

namespace tessaral {

bool PushButton::OnLeftButton(EventRecord& event) {
    if (!enabled_ || !IsShown() || IsCovered()) return false;
    return latching_ ? !IsPressed() && FollowPointer(event) : TrackButtonPress(event);
}

void PushButton::DrawFace(bool pressed) {
    if (!IsShown()) return;
    const ScreenUpdateBatch batch;
    const ButtonShade enabled_shade = latching_ && pressed ? ButtonShade::kChosen : ButtonShade::kNone;
    // Being disabled overrides the chosen shade, even on a latched button.
    Paint(pressed, enabled_ ? enabled_shade : ButtonShade::kDisabled);
}

}  // namespace tessaral
