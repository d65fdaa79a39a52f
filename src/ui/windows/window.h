// Windows with the season's texture and a frame.
#pragma once

#include "ui/windows/base_window.h"

namespace tessaral {

class Window : public BaseWindow {
public:
    /// Without a frame style the window paints nothing of its own.
    explicit Window(const Rect& place = {}, std::optional<FrameStyle> frame = FrameStyle::kStandard)
        : BaseWindow(place), frame_(frame) {}

    /// An override calls this first.
    void DrawContent() override;

private:
    std::optional<FrameStyle> frame_;
};

/// A window that is on the screen for as long as the object lives; its owner draws into `Context()`.
class StandardWindow : public Window {
public:
    /// The x of `place` is rounded toward zero to a multiple of 8.
    explicit StandardWindow(const Rect& place, std::optional<FrameStyle> frame = FrameStyle::kStandard);
    ~StandardWindow() override;
};

/// The usual dialog: its controls give commands, its free area drags it, and a right click anywhere cancels it.
///
///     class SexChoice : public DialogWindow {
///     public:
///         SexChoice() : DialogWindow(CentreOnGrid({160, 64})) { Add<TextButton>(kMale, Rect{...}, "男"_big5); }
///         void OnCommand(int id) override { EndModalLoop(id); }
///     };
///     const std::optional<int> answer = SexChoice().RunModal();
class DialogWindow : public Window {
public:
    using Window::Window;

    /// Whether a right click cancels; it does unless told otherwise.
    void SetCancellable(bool cancellable) { cancellable_ = cancellable; }
    bool IsCancellable() const { return cancellable_; }

    bool OnRightButton(EventRecord& event) override;
    void Receive(EventRecord& event) override;

protected:
    /// The control with this id was clicked. By default the id becomes the modal loop's result.
    virtual void OnCommand(int id) { EndModalLoop(id); }
    /// The left button went down at a point of the window where no control took it.
    virtual void OnFreeAreaClick(Point /*point*/) { DragWindow(); }

private:
    bool cancellable_ = true;
};

}  // namespace tessaral
