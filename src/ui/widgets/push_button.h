// What all buttons of the interface share. A button is a child of a window; when it has been clicked, the window's
// `Receive` gets a left-button event with its id.
#pragma once

#include "framework/views/button.h"

namespace tessaral {

/// A disabled button is half-toned, and so is the chosen picture of a group; a chosen caption stays solid to be read.
enum class ButtonShade { kNone, kDisabled, kChosen };

/// Shown and enabled from the start. No setter draws: follow it with `RedrawControl`.
class PushButton : public Button {
public:
    PushButton(int id, const Rect& rect) : Button(id, rect) { SetShown(true); }

    /// A disabled button is drawn greyed and cannot be pressed.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    bool OnLeftButton(EventRecord& event) override;
    void DrawFace(bool pressed) final;

protected:
    /// Makes it one of a group of choices: once clicked it stays down until its window lets it up.
    void MakeLatching() { latching_ = true; }
    virtual void Paint(bool pressed, ButtonShade shade) = 0;

private:
    bool enabled_ = true;
    bool latching_ = false;
};

}  // namespace tessaral
