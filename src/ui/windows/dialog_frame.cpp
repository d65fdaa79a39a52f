/*
 * Gives a window its frame, its OK and Cancel buttons and a grip for resizing. A drag of the grip
 * is tracked as an outline, and a changed size goes to the frame's `OnResize`, which by default
 * redraws a shown window; the grip finds its new corner while being drawn. `Show` goes through
 * `MoveAndShow`, which fits a hidden window to the grid and the game area first.
 */
#include "ui/windows/dialog_frame.h"

#include "framework/views/view_list.h"
#include "ui/art/button_sheet.h"
#include "ui/art/widget_art.h"
#include "ui/screen/screen_layout.h"
#include "ui/windows/drag_outline.h"

namespace tessaral {
namespace {

constexpr Point kGripSize{24, 24};
constexpr Point kGripPictureSize{16, 16};
constexpr int kDoubleBorderMargin = 8;
/// From the window's lower right corner.
constexpr Point kLastButtonOffset{-56, -32};
constexpr Point kLastButOneButtonOffset{-120, -32};

}  // namespace

// The frame's base is built before its members, so its size can already be read here.
DialogFrameGrip::DialogFrameGrip(DialogFrame& frame)
    : Element(kResizeGripId, {}), frame_(frame), minimum_(frame.GetRect().Size()), maximum_(minimum_) {}

void DialogFrameGrip::SetSizeLimits(Point minimum, Point maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

void DialogFrameGrip::MoveToCorner() { SetRect(RectFromPoints(frame_.GetRect().Size() - kGripSize, kGripSize)); }

bool DialogFrameGrip::OnLeftButton(EventRecord& event) {
    if (!RectContainsPoint(event.screen_point, ScreenRect()) || AnyViewOverlaps(ScreenRect(), &frame_)) return false;
    const Rect start = frame_.ScreenRect();
    // The upper left corner stays put, so the room is what lies beyond it: in a game area 600
    // wide, a window at x 200 can grow to a width of 400.
    const Point limit = MinPoint(maximum_, GetGameArea().Size() - start.Position());
    const Rect end = TrackDragOutline(event.screen_point, start, [&](Point distance) {
        return RectFromPoints(start.Position(), SnapPointToGrid(start.Size() + distance, minimum_, limit));
    });
    if (end != start) frame_.OnResize(end.Size());
    event.id = kNoEventId;
    return true;
}

void DialogFrameGrip::Draw() {
    // The grip's rectangle is empty until the first drawing, and each later one moves it along
    // with a resized window.
    MoveToCorner();
    frame_.Context().BlitImage(RectFromPoints(GetRect().Position(), kGripPictureSize), kGripArt);
}

// Without Cancel, OK takes the corner place, 64 pixels further right.
DialogFrame::DialogFrame(const Rect& place, const DialogFrameOptions& options)
    : BaseWindow(place),
      double_border_(options.double_border),
      ok_(kOkButtonId, place.Size() + (options.cancel ? kLastButOneButtonOffset : kLastButtonOffset),
          kButtonSheet.Faces("ok")),
      cancel_(kCancelButtonId, place.Size() + kLastButtonOffset, kButtonSheet.Faces("cancel")),
      grip_(*this) {
    ok_.SetShown(options.ok);
    cancel_.SetShown(options.cancel);
    AddChild(ok_);
    AddChild(cancel_);
    if (options.grip) AddChild(grip_);
}

void DialogFrame::Show() { MoveAndShow(ScreenRect()); }

void DialogFrame::MoveAndShow(const Rect& place) {
    // A table that is shown again while still open stays over the pixels that it has saved.
    if (!IsShown()) {
        const Point position = SnapPointToGrid(place.Position(), {}, GetGameArea().Size() - place.Size());
        SetPlace(RectFromPoints(position, place.Size()));
    }
    BaseWindow::Show();
}

void DialogFrame::Receive(EventRecord& event) {
    if (event.type != EventType::kLeftButton) return;
    if (event.id == kOkButtonId || event.id == kCancelButtonId) CancelModalLoop();
}

void DialogFrame::DrawContent() {
    if (double_border_) Context().DrawWindowFrame(GetRect(), FrameStyle::kDialogBorder);
    Context().DrawWindowFrame(InsetRect(GetRect(), double_border_ ? kDoubleBorderMargin : 0));
}

void DialogFrame::OnResize(Point size) { ResizeWindowSaveUnder(RectFromPoints(Origin(), size)); }

}  // namespace tessaral
