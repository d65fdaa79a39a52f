/*
 * Runs message boxes and dialogs as modal loops. A message box is first laid out as a dialog, and
 * both kinds then go through RunAt, which paints, waits for an event, and lets the controls turn
 * it into a command. The handler gets each command and ends the loop by returning true.
 */
#include "platform/desktop/desktop_dialogs.h"

#include <cstdio>

#include "platform/desktop/dialog_controls.h"
#include "platform/desktop/message_box_layout.h"

namespace tessaral::platform {
namespace {

std::optional<int> OnButton(const SDL_MouseButtonEvent& event, ScaledWindow& window, DialogControls& controls) {
    // The dialog is modal: a click on another of our windows only brings the dialog forward.
    if (event.windowID != window.Id()) {
        window.Raise();
        return std::nullopt;
    }
    if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
    const Point position = window.Unscale(event.x, event.y);
    // A button gives its command on release, so a press can still be taken back by moving off it.
    if (event.state == SDL_RELEASED) return controls.OnRelease(position);
    controls.OnPress(position);
    return std::nullopt;
}

/// The command that the event gives, if any. Keys count whichever of our windows has the focus.
std::optional<int> OnEvent(const SDL_Event& event, ScaledWindow& window, DialogControls& controls) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnButton(event.button, window, controls);
        case SDL_MOUSEMOTION: controls.OnPointerMove(window.Unscale(event.motion.x, event.motion.y)); break;
        case SDL_KEYDOWN:
            // A key still held from before must not answer the question unseen.
            if (event.key.repeat != 0) break;
            return controls.OnKey(event.key.keysym.sym, (event.key.keysym.mod & KMOD_SHIFT) != 0);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE && event.window.windowID == window.Id()) {
                return kCloseCommand;
            }
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace

BoxAnswer DesktopDialogs::ShowMessageBox(const MessageBox& box) {
    const Dialog dialog = LayOutMessageBox(box);
    if (box.icon != BoxIcon::kInformation || !screen_.IsAvailable()) {
        std::fprintf(stderr, "%s\n%s\n", dialog.caption.c_str(), box.text.c_str());
    }

    const Rect below = screen_.windows.empty() ? screen_.Metrics().work_area : screen_.windows.back()->Area();
    // This stands if the window cannot be opened, because the handler is then never called.
    int choice = kCancelCommand;
    RunAt(Centered({dialog.area.width, dialog.area.height}, below), dialog, [&choice](int command) {
        choice = command;
        return true;
    });
    // A box with only an OK button answers OK however it was closed, even by Escape or when it was
    // never shown.
    if (choice == kOkCommand || box.buttons == BoxButtons::kOk) return BoxAnswer::kOk;
    return choice == kRetryCommand ? BoxAnswer::kRetry : BoxAnswer::kCancel;
}

bool DesktopDialogs::RunDialog(const Dialog& dialog, const DialogHandler& handler) {
    // Dialog positions are relative to the client area: with that at (100, 120), a dialog at (20,
    // 30) opens at (120, 150). Without a main window they count from the screen's corner.
    const Rect owner = display_.ClientArea().value_or(Rect{});
    const Rect& area = dialog.area;
    return RunAt({owner.x + area.x, owner.y + area.y, area.width, area.height}, dialog, handler);
}

bool DesktopDialogs::RunAt(const Rect& area_on_screen, const Dialog& dialog, const DialogHandler& handler) {
    display_.Flush();
    // The dialog needs the arrow, whatever cursor the game has set.
    display_.SetPointerOverMenu(true);

    ScaledWindow window(screen_, dialog.caption, dialog.window_class, dialog.icon);
    if (!window.Exists()) return false;
    window.SetArea(area_on_screen);
    window.StayAbovePrevious();

    DialogControls controls(dialog);
    for (std::optional<int> command;;) {
        controls.Paint(window.Canvas());
        window.Show(Bounds(window.Canvas().size));
        // The handler runs after the repaint, so a released button is seen to come up before the
        // handler does its work.
        if (command && handler(*command)) return true;
        command = OnEvent(events_.WaitForDialogEvent(), window, controls);
    }
}

}  // namespace tessaral::platform
