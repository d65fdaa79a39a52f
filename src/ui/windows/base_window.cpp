/*
 * Saves the pixels beneath a window when it is shown, and puts them back when it moves, changes
 * size or is hidden. `under_` has to match the place that a shown window occupies, so a change of
 * place restores the old pixels before it saves the new ones.
 */
#include "ui/windows/base_window.h"

#include "framework/input/pointer.h"
#include "ui/screen/screen_layout.h"
#include "ui/windows/drag_outline.h"

namespace tessaral {

BaseWindow::BaseWindow(const Rect& place, ViewBehaviour behaviour) : context_(place) {
    SetViewGeometry(0, behaviour, place);
    context_.SetWindowTextDefaults();
}

void BaseWindow::SetPlace(const Rect& place) {
    SetOrigin(place.Position());
    SetRect(RectFromPoints({}, place.Size()));
    context_.SetClip(place);
}

void BaseWindow::Show() {
    // Only a hidden window may save here; a shown one would save its own picture as the
    // background.
    if (!IsShown()) {
        context_.SetClip(ScreenRect());
        under_ = SavedPixels(ScreenRect());
    }
    const ScreenUpdateBatch batch;
    View::Show();
}

void BaseWindow::Hide() {
    if (!IsShown()) return;
    View::Hide();
    std::exchange(under_, {}).Restore();
}

void BaseWindow::MoveAndShow(const Rect& place) {
    SetPlace({TruncateToGrid(place.x), place.y, place.w, place.h});
    // Named in full, because an overriding `Show` may itself call `MoveAndShow`, and the two could
    // then call each other without end.
    BaseWindow::Show();
}

std::optional<int> BaseWindow::RunModal() {
    const DialogStateScope outer_dialog;
    const ShownWindow shown(*this);
    return RunModalLoop();
}

void BaseWindow::DragWindow() {
    const Rect start = ScreenRect();
    const Point grabbed = GetPointerPosition();
    if (!RectContainsPoint(grabbed, start)) return;
    const Rect end = TrackDragOutline(grabbed, start, [&start](Point distance) {
        return KeepInGameArea(RectAtOrigin(start, {RoundToGrid(distance.x), distance.y}));
    });
    if (end != start) MoveWindowSaveUnder(end.Position());
}

void BaseWindow::MoveWindowSaveUnder(Point origin) {
    const ScreenUpdateBatch batch;
    // The window's picture is copied first, since restoring the background wipes it out; the new
    // background is saved before the picture covers it.
    const SavedPixels window(ScreenRect());
    under_.Restore();
    SetPlace(RectFromPoints(origin, GetRect().Size()));
    under_ = SavedPixels(ScreenRect());
    window.DrawAt(origin);
}

void BaseWindow::ResizeWindowSaveUnder(const Rect& place) {
    SetPlace(place);
    if (!IsShown()) return;
    const ScreenUpdateBatch batch;
    under_.Restore();
    under_ = SavedPixels(place);
    Draw();
}

void RedrawControl(Element& control) {
    const View* window = control.Parent();
    if (window == nullptr || !window->IsShown()) return;
    const SavedDrawState saved;
    const ScreenUpdateBatch batch;
    window->Select();
    control.Draw();
}

}  // namespace tessaral
