// Scroll bars: two arrows, a track and a thumb whose length shows how much of the whole is in view.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "framework/views/element.h"

namespace tessaral {

inline constexpr int kScrollBarThickness = 16;

/// Forward is down or to the right.
enum class ScrollAction { kStepBack, kStepForward, kPageBack, kPageForward, kThumbDropped };

/// The position runs from `minimum` to `maximum - page`.
struct ScrollRange {
    int minimum = 0;
    int maximum = 0;
    int page = 0;
};

/// The owner gives it a rectangle (`SetRect`) 16 pixels thick and at least 48 long. The bar deals with a click from
/// press to release; the window then receives it under `kNoEventId`, and must ignore it.
class ScrollList : public Element {
public:
    /// Called after the bar has moved its position, even if by nothing. It may set another; the bar then redraws.
    using Handler = std::function<void(ScrollAction action)>;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }

    /// No setter draws.
    void SetRange(const ScrollRange& range) { range_ = range; }
    void SetScrollPosition(int position) { position_ = position; }
    int ScrollPosition() const { return position_; }
    /// A disabled bar is neither drawn nor pressed.
    void SetScrollEnabled(bool enabled) { enabled_ = enabled; }

    /// During a step, how many the held arrow has made before it, so that the owner can speed up.
    int RepeatCount() const { return repeat_count_; }

    /// In the parent's coordinates.
    Rect ThumbRect() const;

    bool OnLeftButton(EventRecord& event) override;
    void Draw() override;

protected:
    enum class Axis { kVertical, kHorizontal };

    explicit ScrollList(Axis axis) : axis_(axis) {}

private:
    int Along(Point point) const;
    Rect Section(int start, int length) const;
    int TrackLength() const;
    Rect TrackRect() const;
    Rect ArrowRect(ScrollAction step) const;
    int ScaleToTrack(int value) const;
    int PositionFromTrackOffset(int offset) const;

    void HoldArrow(ScrollAction step);
    void ShowArrowHeld(ScrollAction step, bool held);
    void DragThumb(Point grabbed_at);
    void PressTrack(Point pressed_at);
    void MoveBy(int distance, ScrollAction action);
    void Report(ScrollAction action);
    void DrawArrow(ScrollAction step) const;

    Axis axis_;
    ScrollRange range_;
    int position_ = 0;
    bool enabled_ = true;
    int repeat_count_ = 0;
    std::optional<ScrollAction> held_arrow_;
    Handler handler_;
};

/// The vertical bar.
class ListControl final : public ScrollList {
public:
    ListControl() : ScrollList(Axis::kVertical) {}
};

/// The horizontal bar.
class TableListControl final : public ScrollList {
public:
    TableListControl() : ScrollList(Axis::kHorizontal) {}
};

}  // namespace tessaral
