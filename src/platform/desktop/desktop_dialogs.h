// Message boxes and dialogs, each in a window of its own.
#pragma once

#include "platform/desktop/desktop_display.h"
#include "platform/desktop/desktop_events.h"
#include "platform/dialogs.h"

namespace tessaral::platform {

// Shows both kinds of dialog through RunAt, which returns true once the handler accepts a command
// and false if no window could be opened. The screen, display and events are only referred to, and
// must outlive this object.
class DesktopDialogs final : public Dialogs {
public:
    DesktopDialogs(Screen& screen, DesktopDisplay& display, DesktopEvents& events)
        : screen_(screen), display_(display), events_(events) {}

    BoxAnswer ShowMessageBox(const MessageBox& box) override;
    bool RunDialog(const Dialog& dialog, const DialogHandler& handler) override;

private:
    bool RunAt(const Rect& area_on_screen, const Dialog& dialog, const DialogHandler& handler);

    Screen& screen_;
    DesktopDisplay& display_;
    DesktopEvents& events_;
};

}  // namespace tessaral::platform
