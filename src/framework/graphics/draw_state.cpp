/*
 * Holds the origin, clip and two inks that drawing reads, in one record that `ResetGraphics`
 * replaces as a whole. The setters store values and touch no pixels. Colour numbers become pixel
 * values when an ink is set, so a later change of colour mode leaves a stored ink as it is until
 * its setter is called again. `SavedDrawState` reads the getters when it is built and calls the
 * setters when it ends.
 */
#include "framework/graphics/draw_state.h"

#include <optional>

#include "framework/base/run_state.h"
#include "framework/graphics/color_mode.h"
#include "framework/graphics/palette.h"
#include "framework/graphics/surface.h"
#include "framework/input/keys.h"
#include "framework/input/pointer.h"
#include "framework/text/text_renderer.h"

namespace tessaral {
namespace {

constexpr Ink kInitialInk{DrawOperation::kCopy, PixelOf16Color(15), PixelOf16Color(0)};

struct DrawState {
    Point origin;
    /// Nothing stands for the whole surface.
    std::optional<Rect> clip;
    Ink draw_ink = kInitialInk;
    Ink text_ink = kInitialInk;
};

RunState<DrawState> state;

Ink MakeInk(DrawOperation operation, int foreground, int background) {
    return {operation, PixelOfColor(foreground), PixelOfColor(background)};
}

}  // namespace

void ResetGraphics() {
    *state = {};
    // The mode comes before `ClearSurface`, which fills with colour 0 of the mode then in force.
    SetColorMode(ColorMode::k16Colors);
    SetPaletteComponentWidth(ComponentWidth::k4Bits);
    SetGlyphStyle(GlyphStyle::kNormal);
    SetTextPosition({});
    ClearButtons();
    ClearKeyQueue();
    ClearSurface();
}

void SetDrawOrigin(Point origin) { state->origin = origin; }

Point GetDrawOrigin() { return state->origin; }

void SetClipRect(const Rect& rect) { state->clip = rect; }

void ClipToSurfaceRect() { state->clip.reset(); }

Rect GetClipRect() { return state->clip ? *state->clip : GetScreenRect(); }

// The clip is stored unchecked and may reach past the surface, so the surface bounds it here as
// well.
Rect VisiblePart(const Rect& rect) { return IntersectRects(IntersectRects(rect, GetClipRect()), GetScreenRect()); }

void SetDrawColors(DrawOperation operation, int foreground, int background) {
    state->draw_ink = MakeInk(operation, foreground, background);
}

Ink GetDrawInk() { return state->draw_ink; }

void SetTextColorsRaw(DrawOperation operation, int foreground, int background) {
    state->text_ink = MakeInk(operation, foreground, background);
}

Ink GetTextInk() { return state->text_ink; }

SavedDrawState::~SavedDrawState() {
    SetDrawOrigin(origin_);
    SetClipRect(clip_);
    SetPointerOrigin(pointer_origin_);
}

}  // namespace tessaral
