/*
 * Holds the state of a dialog's buttons, turns mouse and keyboard input into commands, and paints
 * the result. A press moves the focus and holds the button, pointer moves update whether it looks
 * pressed, and a release over it gives its command. The focused button is also the held one, so a
 * single index serves both. Input only changes state; the caller repaints afterwards.
 */
#include "platform/desktop/dialog_controls.h"

#include <utility>

#include "platform/desktop/native_look.h"
#include "platform/desktop/system_font.h"

namespace tessaral::platform {
namespace {

constexpr int kFocusMargin = 4;

void PaintText(Bitmap& target, const DialogText& text) {
    // A text 80 wide in an area of 200 starts (200 - 80) / 2 = 60 from the left.
    const int indent = text.centered ? (text.area.width - TextWidth(text.text)) / 2 : 0;
    DrawText(target, {text.area.x + indent, text.area.y}, text.text, kTextColor);
}

void PaintPicture(Bitmap& target, const DialogPicture& picture) {
    DrawPicture(target, picture.picture, picture.area, picture.area);
    if (picture.sunken) DrawSunkenEdge(target, picture.area);
}

}  // namespace

void DialogControls::OnPress(Point position) {
    for (int index = 0; index < ButtonCount(); ++index) {
        if (!dialog_.buttons[index].area.Contains(position)) continue;
        focus_ = index;
        is_held_ = true;
        is_over_ = true;
    }
}

void DialogControls::OnPointerMove(Point position) {
    // is_held_ is tested first: it is set only by a press on a button, so focus_ is a valid index
    // even if the dialog might have none.
    is_over_ = is_held_ && dialog_.buttons[focus_].area.Contains(position);
}

std::optional<int> DialogControls::OnRelease(Point position) {
    // The button may have been left since the last move event, so the release position decides.
    OnPointerMove(position);
    is_held_ = false;
    if (!std::exchange(is_over_, false)) return std::nullopt;
    return dialog_.buttons[focus_].command;
}

std::optional<int> DialogControls::OnKey(SDL_Keycode key, bool shift) {
    if (key == SDLK_ESCAPE) return kCancelCommand;
    // While the mouse holds a button, the keyboard must not move the focus away from it. Escape is
    // dealt with above, and works even then.
    if (dialog_.buttons.empty() || is_held_) return std::nullopt;
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: return dialog_.buttons[focus_].command;
        case SDLK_TAB: MoveFocus(shift ? -1 : 1); break;
        case SDLK_LEFT:
        case SDLK_UP: MoveFocus(-1); break;
        case SDLK_RIGHT:
        case SDLK_DOWN: MoveFocus(1); break;
        default: break;
    }
    // Nothing here takes text, so a button's letter works with or without Alt.
    for (const DialogButton& button : dialog_.buttons) {
        if (IsKeyOfLabel(key, button.label)) return button.command;
    }
    return std::nullopt;
}

void DialogControls::Paint(Bitmap& target) const {
    Fill(target, Bounds(target.size), kFaceColor);
    DrawRaisedEdge(target, Bounds(target.size));
    for (const DialogPicture& picture : dialog_.pictures) PaintPicture(target, picture);
    for (const DialogText& text : dialog_.texts) PaintText(target, text);
    for (int index = 0; index < ButtonCount(); ++index) PaintButton(target, index);
}

void DialogControls::PaintButton(Bitmap& target, int index) const {
    const DialogButton& button = dialog_.buttons[index];
    Rect face = button.area;
    if (index == focus_) {
        DrawOutline(target, face, kTextColor, kTextColor);
        DrawFocusDots(target, Inset(face, kFocusMargin));
        // The outline takes up the outermost pixel, so the button's edge is drawn one pixel
        // further in.
        face = Inset(face, 1);
    }
    if (index == focus_ && is_over_) {
        DrawOutline(target, face, kShadowColor, kShadowColor);
        // The face moves one pixel right and down, and the label with it, which makes the button
        // look pushed in.
        ++face.x;
        ++face.y;
    } else {
        DrawRaisedEdge(target, face);
    }
    DrawCenteredLabel(target, face, button.label, kTextColor);
}

}  // namespace tessaral::platform
