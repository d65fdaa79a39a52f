// The base of the tables and the city picker: a framed window on the 8-pixel grid, with the standard OK and Cancel
// buttons and a grip to resize it by.
#pragma once

#include "ui/widgets/picture_buttons.h"
#include "ui/windows/base_window.h"

namespace tessaral {

inline constexpr int kResizeGripId = 2454;
inline constexpr int kOkButtonId = 2456;
inline constexpr int kCancelButtonId = 2457;

class DialogFrame;

/// Keeps itself in its window's lower right corner.
class DialogFrameGrip final : public Element {
public:
    explicit DialogFrameGrip(DialogFrame& frame);

    /// Both start as the window's first size, which leaves nothing to resize.
    void SetSizeLimits(Point minimum, Point maximum);

    bool OnLeftButton(EventRecord& event) override;
    void Draw() override;

private:
    void MoveToCorner();

    DialogFrame& frame_;
    Point minimum_;
    Point maximum_;
};

struct DialogFrameOptions {
    bool ok = true;
    bool cancel = true;
    bool grip = false;
    /// An outer border with a second one 8 pixels inside it.
    bool double_border = false;
};

class DialogFrame : public BaseWindow {
public:
    /// The buttons start in the lower right corner; those not asked for are hidden.
    explicit DialogFrame(const Rect& place, const DialogFrameOptions& options = {});

    BitmapButton& OkButton() { return ok_; }
    BitmapButton& CancelButton() { return cancel_; }
    DialogFrameGrip& Grip() { return grip_; }

    /// Both round the position to the nearest point of the grid that keeps the window in the game area.
    void Show() override;
    void MoveAndShow(const Rect& place) override;

    /// OK and Cancel both cancel the modal loop: a derived window gives OK its meaning, or calls `ContinueModalLoop`.
    /// Clicks that a scroll bar or the grip has dealt with arrive under `kNoEventId`.
    void Receive(EventRecord& event) override;
    void DrawContent() override;

    /// The grip was dragged to another size. By default the window takes it as it is.
    virtual void OnResize(Point size);

private:
    bool double_border_;
    BitmapButton ok_;
    BitmapButton cancel_;
    DialogFrameGrip grip_;
};

}  // namespace tessaral
