/*
 * Opens a window at its remembered origin, or at a first place while there is none, and turns
 * outside clicks and the close button into a cancelled modal loop. The window holds its place by
 * reference, so the place must outlive it.
 */
#include "ui/windows/movable_window.h"

#include "framework/text/big5.h"
#include "ui/art/button_sheet.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/picture_buttons.h"
#include "ui/widgets/text_buttons.h"

namespace tessaral {
namespace {

constexpr Point kSmallCloseButtonSize{20, 20};

}  // namespace

Rect RememberedPlace::For(Point size) const { return Or(CentreOnGridRoundingUp(size)); }

Rect RememberedPlace::Or(const Rect& first_place) const {
    // Only the origin is remembered; the size comes from the caller.
    return KeepInGameArea(origin_ ? RectFromPoints(*origin_, first_place.Size()) : first_place);
}

void RememberedPlace::Drag(BaseWindow& window) {
    const Point before = window.Origin();
    window.DragWindow();
    // A click without movement leaves the origin empty, so the next window still opens at its
    // first place.
    if (window.Origin() != before) origin_ = window.Origin();
}

MovableWindow::MovableWindow(RememberedPlace& place, Point size, OutsideClick outside_click, FrameStyle frame)
    : DialogWindow(place.For(size), frame), place_(place), outside_click_(outside_click) {}

bool MovableWindow::OnLeftButton(EventRecord& event) {
    if (DialogWindow::OnLeftButton(event)) return true;
    // RunModalLoop reads this flag once the loop has ended, so it is set before this handler
    // returns.
    if (outside_click_ == OutsideClick::kClosesAndGoesOn) SuppressReleaseWait();
    if (outside_click_ != OutsideClick::kIgnored) CancelModalLoop();
    return false;
}

void MovableWindow::OnCommand(int id) {
    if (id == kCloseId) CancelModalLoop();
}

void MovableWindow::AddCancelButton(Point position) {
    Add<BitmapButton>(kCloseId, position, kButtonSheet.Faces("cancel"));
}

void MovableWindow::AddSmallCloseButton(Point position) {
    Add<TextButton>(kCloseId, RectFromPoints(position, kSmallCloseButtonSize), "消"_big5,
                    ButtonLook{.face = colour::kRed, .caption = colour::kWhite});
}

}  // namespace tessaral
