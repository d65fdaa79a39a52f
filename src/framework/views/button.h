// The base of everything that is pressed with the pointer. The user interface derives the buttons that have a face.
#pragma once

#include "framework/views/element.h"

namespace tessaral {

class Button : public Element {
public:
    Button() = default;
    Button(int id, const Rect& rect) : Element(id & kControlIdBits, rect) {}

    bool OnLeftButton(EventRecord& event) override { return TrackButtonPress(event); }
    void Draw() override { DrawFace(pressed_); }
    virtual void DrawFace(bool /*pressed*/) {}

    /// Neither setter draws. A new button is not shown; what that means is up to the derived class.
    bool IsPressed() const { return pressed_; }
    void SetPressed(bool pressed) { pressed_ = pressed; }
    bool IsShown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

protected:
    /// A push: follows the pointer, and when it is released inside lets the button up again and takes the event.
    bool TrackButtonPress(EventRecord& event);

    /// For a click inside: keeps the button pressed exactly while the pointer is on it, until the mouse button is
    /// released. Returns whether it was left pressed; if so, the event has its id.
    bool FollowPointer(EventRecord& event);

    /// Whether a view in front of the button's window overlaps the button.
    bool IsCovered() const;

private:
    void ShowPressed(bool pressed);

    bool pressed_ = false;
    bool shown_ = false;
};

}  // namespace tessaral
