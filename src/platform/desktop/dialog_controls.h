// The inside of a dialog: how it looks, and how its buttons answer the pointer and the keys.
#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "platform/dialogs.h"

namespace tessaral::platform {

class DialogControls {
public:
    explicit DialogControls(const Dialog& dialog) : dialog_(dialog) {}

    void OnPress(Point position);
    void OnPointerMove(Point position);
    /// These two give the command that was chosen, if any.
    std::optional<int> OnRelease(Point position);
    std::optional<int> OnKey(SDL_Keycode key, bool shift);

    void Paint(Bitmap& target) const;

private:
    int ButtonCount() const { return static_cast<int>(dialog_.buttons.size()); }
    void MoveFocus(int step) { focus_ = (focus_ + step + ButtonCount()) % ButtonCount(); }
    void PaintButton(Bitmap& target, int index) const;

    const Dialog& dialog_;
    int focus_ = 0;
    /// The pointer went down on the focused button, and is still over it.
    bool is_held_ = false;
    bool is_over_ = false;
};

}  // namespace tessaral::platform
