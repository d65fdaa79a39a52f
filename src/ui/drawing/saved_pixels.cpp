/*
 * Captures a rectangle of the screen through a context over the whole screen and blits it back at
 * any position, with the draw state saved around both.
 */
#include "ui/drawing/saved_pixels.h"

#include "framework/graphics/draw_state.h"
#include "ui/drawing/draw_context.h"

namespace tessaral {

SavedPixels::SavedPixels(const Rect& area) : area_(area) {
    const SavedDrawState saved;
    pixels_ = DrawContext(GetScreenRect()).CaptureScreenRect256(area);
}

void SavedPixels::DrawAt(Point position) const {
    const SavedDrawState saved;
    DrawContext(GetScreenRect()).BlitImage256(RectFromPoints(position, area_.Size()), pixels_);
}

}  // namespace tessaral
