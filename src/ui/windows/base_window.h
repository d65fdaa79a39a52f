// The base of every window: a top-level view with a drawing context, which saves the pixels under it when it is shown
// and puts them back when it is hidden. Overlapping windows are therefore hidden in the reverse order of showing.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/views/view.h"
#include "ui/drawing/draw_context.h"
#include "ui/drawing/saved_pixels.h"
#include "ui/windows/modal_loop.h"

namespace tessaral {

/// A window that keeps all input from those behind it.
inline constexpr ViewBehaviour kModalWindow{.restores_background = true, .modal = true, .not_raised_by_click = true};

class BaseWindow : public View {
public:
    /// `place` is on the surface. The context starts with the window text defaults. A click that no control takes
    /// reaches `Receive` under the window's own `Id()`.
    explicit BaseWindow(const Rect& place = {}, ViewBehaviour behaviour = kModalWindow);

    /// Covers the window, and follows it wherever it goes.
    DrawContext& Context() { return context_; }
    const DrawContext& Context() const { return context_; }

    /// Makes a control that the window owns: `Add<TextButton>(kYes, Rect{...}, caption)`. Controls that are members
    /// are given to `AddChild` instead.
    template <typename Control, typename... Arguments>
    Control& Add(Arguments&&... arguments) {
        auto control = std::make_unique<Control>(std::forward<Arguments>(arguments)...);
        Control& added = *control;
        owned_controls_.push_back(std::move(control));
        AddChild(added);
        return added;
    }
    /// Destroys all that `Add` made.
    void RemoveOwnedControls() { owned_controls_.clear(); }

    /// Places a window that is not shown.
    void SetPlace(const Rect& place);

    /// Saves the pixels under the window and draws it; one that is shown already is only raised.
    void Show() override;
    /// Destructors call this, so an override must neither poll nor wait.
    void Hide() override;
    /// Shows the window at `place`, its x rounded toward zero to a multiple of 8.
    virtual void MoveAndShow(const Rect& place);

    /// Shows the window, runs a modal loop and hides it again, leaving an outer loop undisturbed.
    std::optional<int> RunModal();

    /// While the left button is held, lets the player move the window's outline; then moves the window there.
    void DragWindow();
    /// Gives a shown window another place and size: uncovers what it leaves, and draws it anew.
    void ResizeWindowSaveUnder(const Rect& place);

private:
    void MoveWindowSaveUnder(Point origin);

    DrawContext context_;
    SavedPixels under_;
    std::vector<std::unique_ptr<Element>> owned_controls_;
};

/// Shows a window for the length of a scope.
class ShownWindow {
public:
    [[nodiscard]] explicit ShownWindow(View& window) : window_(window) { window_.Show(); }
    [[nodiscard]] ShownWindow(BaseWindow& window, const Rect& place) : window_(window) { window.MoveAndShow(place); }
    ~ShownWindow() { window_.Hide(); }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

private:
    View& window_;
};

/// Draws one control anew, from anywhere; nothing while its window is hidden.
void RedrawControl(Element& control);

}  // namespace tessaral
