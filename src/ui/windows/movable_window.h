// Windows that open in the middle of the screen until the player drags them, and from then on where he left them.
#pragma once

#include <optional>

#include "ui/windows/window.h"

namespace tessaral {

/// One for each kind of window, kept for the whole run.
class RememberedPlace {
public:
    Rect For(Point size) const;
    /// For a window that opens somewhere else until it is dragged.
    Rect Or(const Rect& first_place) const;
    /// Lets the player drag the window, and remembers where it ends up if he moves it.
    void Drag(BaseWindow& window);

private:
    std::optional<Point> origin_;
};

/// What a left click beside a window does.
enum class OutsideClick { kIgnored, kCloses, kClosesAndGoesOn };

class MovableWindow : public DialogWindow {
public:
    /// A control with this id closes the window, unless `OnCommand` is overridden without passing it on.
    static constexpr int kCloseId = 1;

    MovableWindow(RememberedPlace& place, Point size, OutsideClick outside_click,
                  FrameStyle frame = FrameStyle::kStandard);

    bool OnLeftButton(EventRecord& event) override;

protected:
    void OnCommand(int id) override;
    void OnFreeAreaClick(Point /*point*/) override { place_.Drag(*this); }

    /// The two looks of the button that closes the window: 取消, and a small 消.
    void AddCancelButton(Point position);
    void AddSmallCloseButton(Point position);

private:
    RememberedPlace& place_;
    OutsideClick outside_click_;
};

}  // namespace tessaral
