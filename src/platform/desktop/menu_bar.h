// The menu bar across the top of the main window, with one level of popups. Positions are in the window.
#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <vector>

#include "platform/display.h"

namespace tessaral::platform {

class MenuBar {
public:
    static constexpr int kHeight = DisplayMetrics{}.menu_height;

    MenuBar() = default;
    explicit MenuBar(std::vector<MenuItem> items) : items_(std::move(items)) {}

    /// While the menu is in use, all input is its own.
    bool IsActive() const { return selected_.has_value(); }

    void OnPointerMove(Point position);
    void OnPress(Point position);
    void OnRelease(Point position);
    void OnKey(const SDL_Keysym& key);
    void Dismiss();
    /// The command that was chosen, once.
    std::optional<int> TakeCommand();

    void Paint(Bitmap& target) const;

private:
    const std::vector<MenuItem>& PopupItems() const;
    Rect ItemArea(int item) const;
    Rect PopupArea() const;
    Rect PopupItemArea(int item) const;
    std::optional<int> ItemAt(Point position) const;
    std::optional<int> PopupItemAt(Point position) const;

    void Select(int item);
    /// Opens the item's popup, or chooses its command if it has none.
    void Enter(int item);
    void Choose(const MenuItem& item);
    void OnLetter(SDL_Keycode key);

    std::vector<MenuItem> items_;
    std::optional<int> selected_;
    std::optional<int> selected_in_popup_;
    std::optional<int> command_;
};

}  // namespace tessaral::platform
