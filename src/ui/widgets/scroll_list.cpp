/*
 * Runs a scroll bar along either axis, measuring its parts as a start and length along the bar so
 * that the same code serves both. A press is sorted to an arrow, the thumb or the track, and each
 * keeps control until the left button is released. Whatever moves the position ends in `Report`,
 * which calls the handler first and then redraws the bar from the position it finds.
 */
#include "ui/widgets/scroll_list.h"

#include <algorithm>

#include "framework/graphics/draw_images.h"
#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "framework/timing/clock.h"
#include "ui/art/widget_art.h"
#include "ui/widgets/text_buttons.h"
#include "ui/windows/base_window.h"
#include "ui/windows/drag_outline.h"

namespace tessaral {
namespace {

constexpr Ticks kFirstRepeatDelay = 3;
constexpr Ticks kRepeatDelay = 1;

/// a x b / c, to the nearest whole number.
constexpr int ScaleRounded(int a, int b, int c) { return (a * b + c / 2) / c; }

}  // namespace

int ScrollList::Along(Point point) const { return axis_ == Axis::kVertical ? point.y : point.x; }

Rect ScrollList::Section(int start, int length) const {
    const Rect part = axis_ == Axis::kVertical ? Rect{0, start, kScrollBarThickness, length}
                                               : Rect{start, 0, length, kScrollBarThickness};
    return RectAtOrigin(part, GetRect().Position());
}

int ScrollList::TrackLength() const {
    // The lower limit of 16 keeps the bounds of the clamp in `ThumbRect` in order; a bar of 100
    // pixels has a track of 68.
    return std::max(Along(GetRect().Size()) - 2 * kScrollBarThickness, kScrollBarThickness);
}

Rect ScrollList::TrackRect() const { return Section(kScrollBarThickness, TrackLength()); }

Rect ScrollList::ArrowRect(ScrollAction step) const {
    return Section(step == ScrollAction::kStepBack ? 0 : kScrollBarThickness + TrackLength(), kScrollBarThickness);
}

Rect ScrollList::ThumbRect() const {
    int start = ScaleToTrack(position_);
    int length = ScaleToTrack(position_ + range_.page) - start;
    // A thumb shorter than 16 pixels is widened about its middle and kept on the track. With a
    // range of 0 to 200, a page of 10 and a track of 100 pixels, position 100 gives 50 to 55,
    // which becomes 45 to 61.
    if (length < kScrollBarThickness) {
        start = std::clamp(start - (kScrollBarThickness - length) / 2, 0, TrackLength() - kScrollBarThickness);
        length = kScrollBarThickness;
    }
    return Section(kScrollBarThickness + start, length);
}

int ScrollList::ScaleToTrack(int value) const {
    const int span = range_.maximum - range_.minimum;
    // An empty range would divide by zero; the thumb then takes its least length at the start.
    if (span <= 0) return 0;
    return ScaleRounded(std::clamp(value - range_.minimum, 0, span), TrackLength(), span);
}

// Undoes the scaling of `ThumbRect`, to within rounding: what the thumb gained in length is taken
// off its travel. In the example there, 5 pixels grew by 11, so the travel is 89 and an offset of
// 45 gives (200 * 45 + 44) / 89 = 101.
int ScrollList::PositionFromTrackOffset(int offset) const {
    const int thumb_lengthened_by = std::max(kScrollBarThickness - ScaleToTrack(range_.page), 0);
    const int travel = TrackLength() - thumb_lengthened_by;
    const int span = range_.maximum - range_.minimum;
    const int distance = travel > 0 ? ScaleRounded(span, std::clamp(offset, 0, travel), travel) : 0;
    return range_.minimum + std::max(std::min(distance, span - range_.page), 0);
}

bool ScrollList::OnLeftButton(EventRecord& event) {
    const Point pressed_at = event.screen_point - Parent()->ScreenRect().Position();
    if (!enabled_) return false;
    if (RectContainsPoint(pressed_at, ArrowRect(ScrollAction::kStepForward))) {
        HoldArrow(ScrollAction::kStepForward);
    } else if (RectContainsPoint(pressed_at, ArrowRect(ScrollAction::kStepBack))) {
        HoldArrow(ScrollAction::kStepBack);
    } else if (RectContainsPoint(pressed_at, ThumbRect())) {
        // The thumb lies on the track, so it has to be tested first.
        DragThumb(event.screen_point);
    } else if (RectContainsPoint(pressed_at, TrackRect())) {
        PressTrack(pressed_at);
    } else {
        return false;
    }
    event.id = kNoEventId;
    return true;
}

void ScrollList::HoldArrow(ScrollAction step) {
    Ticks delay = kFirstRepeatDelay;
    Ticks next_step = 0;
    // The press itself makes the first step, however short it was.
    for (PointerState pointer{ArrowRect(step).Position(), true}; pointer.left; pointer = ReadPointer()) {
        const bool on_arrow = RectContainsPoint(pointer.position, ArrowRect(step));
        ShowArrowHeld(step, on_arrow);
        if (on_arrow && GetTicks() >= next_step) {
            MoveBy(step == ScrollAction::kStepForward ? 1 : -1, step);
            // Counted after the step, so the handler sees 0 during the first one.
            ++repeat_count_;
            next_step = GetTicks() + std::exchange(delay, kRepeatDelay);
        }
        IdleUntilInput();
    }
    ShowArrowHeld(step, false);
}

void ScrollList::ShowArrowHeld(ScrollAction step, bool held) {
    // Without this return, each pass of the loop in `HoldArrow` would reset the repeat count and
    // redraw the bar.
    if (held == held_arrow_.has_value()) return;
    held_arrow_ = held ? std::optional(step) : std::nullopt;
    repeat_count_ = 0;
    RedrawControl(*this);
}

void ScrollList::DragThumb(Point grabbed_at) {
    const Point window = Parent()->ScreenRect().Position();
    const Rect track = RectAtOrigin(TrackRect(), window);
    const Rect thumb = RectAtOrigin(ThumbRect(), window);
    // Track and thumb are equally thick, so across the bar this equals the track's own position,
    // and the outline can move only along the bar.
    const Point farthest = track.Position() + track.Size() - thumb.Size();
    const Rect dropped = TrackDragOutline(grabbed_at, thumb, [&](Point distance) {
        return RectFromPoints(MinPoint(MaxPoint(thumb.Position() + distance, track.Position()), farthest),
                              thumb.Size());
    });
    position_ = PositionFromTrackOffset(Along(dropped.Position() - track.Position()));
    Report(ScrollAction::kThumbDropped);
}

void ScrollList::PressTrack(Point pressed_at) {
    bool stayed_on_track = true;
    for (PointerState pointer = ReadPointer(); pointer.left; pointer = ReadPointer()) {
        // Leaving the track once cancels the press, even if the pointer comes back before the
        // release.
        if (!RectContainsPoint(pointer.position, TrackRect())) stayed_on_track = false;
        IdleUntilInput();
    }
    if (!stayed_on_track) return;
    if (Along(pressed_at) < Along(ThumbRect().Position())) {
        MoveBy(-range_.page, ScrollAction::kPageBack);
    } else {
        MoveBy(range_.page, ScrollAction::kPageForward);
    }
}

void ScrollList::MoveBy(int distance, ScrollAction action) {
    // The minimum is applied last, so it wins when the page is larger than the range. With 0 to
    // 100 and a page of 20, paging on from 75 stops at 80.
    position_ = std::max(std::min(position_ + distance, range_.maximum - range_.page), range_.minimum);
    Report(action);
}

void ScrollList::Report(ScrollAction action) {
    const SavedDrawState saved;
    const ScreenUpdateBatch batch;
    if (handler_) handler_(action);
    RedrawControl(*this);
}

void ScrollList::Draw() {
    if (!enabled_) return;
    DrawArrow(ScrollAction::kStepBack);
    DrawArrow(ScrollAction::kStepForward);
    FillFace(TrackRect(), Dither::kInkBlue);
    DrawButtonLikeBox(ThumbRect(), Dither::kTanGreen, false);
}

void ScrollList::DrawArrow(ScrollAction step) const {
    const bool back = step == ScrollAction::kStepBack;
    const ArrowArt& vertical = back ? kUpArrowArt : kDownArrowArt;
    const ArrowArt& horizontal = back ? kLeftArrowArt : kRightArrowArt;
    const ArrowArt& art = axis_ == Axis::kVertical ? vertical : horizontal;
    SetDrawColors(DrawOperation::kCopy, colour::kBlack);
    DrawPlanarImage(ArrowRect(step), held_arrow_ == step ? art.pressed : art.normal);
}

}  // namespace tessaral
