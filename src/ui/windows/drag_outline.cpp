/*
 * Lets the player drag an outline until the left button is released, and returns where it ended.
 * The outline is drawn by exclusive or, so drawing it again at the same place erases it.
 */
#include "ui/windows/drag_outline.h"

#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "ui/drawing/draw_context.h"

namespace tessaral {

void ToggleOutline(const Rect& rect) {
    const SavedDrawState saved;
    DrawContext(GetScreenRect()).OutlineRect(rect, colour::kWhite, DrawOperation::kXor);
}

Rect TrackDragOutline(Point grabbed, const Rect& start, const std::function<Rect(Point)>& outline_for) {
    Rect outline = start;
    Point last = grabbed;
    ToggleOutline(outline);
    for (PointerState pointer = ReadMouse(); pointer.left; pointer = ReadMouse()) {
        if (pointer.position != last) {
            last = pointer.position;
            const ScreenUpdateBatch batch;
            ToggleOutline(outline);
            // Measured from the grab point, so rounding in `outline_for` does not add up.
            outline = outline_for(last - grabbed);
            ToggleOutline(outline);
        }
        IdleUntilInput();
    }
    ToggleOutline(outline);
    return outline;
}

}  // namespace tessaral
