/*
 * Paints the frame, ties a standard window's showing and hiding to its lifetime, and sorts a
 * dialog's left clicks by id: the window's own id means its free area, another id is a command.
 */
#include "ui/windows/window.h"

namespace tessaral {

void Window::DrawContent() {
    if (frame_) Context().DrawWindowFrame(GetRect(), *frame_);
}

StandardWindow::StandardWindow(const Rect& place, std::optional<FrameStyle> frame) : Window(place, frame) {
    BaseWindow::MoveAndShow(place);
}

StandardWindow::~StandardWindow() { BaseWindow::Hide(); }

bool DialogWindow::OnRightButton(EventRecord& /*event*/) {
    if (cancellable_) CancelModalLoop();
    return cancellable_;
}

void DialogWindow::Receive(EventRecord& event) {
    if (event.type != EventType::kLeftButton || event.id == kNoEventId) return;
    if (event.id == Id()) {
        OnFreeAreaClick(event.point);
    } else {
        OnCommand(event.id);
    }
}

}  // namespace tessaral
