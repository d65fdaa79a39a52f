// Native message boxes are drawn as the host's own dialogs; this turns a box into one.
#pragma once

#include "platform/dialogs.h"

namespace tessaral::platform {

inline constexpr int kRetryCommand = 4;

/// The dialog that shows a message box: its sign, its text in lines, and a row of buttons. Its area is at (0, 0).
Dialog LayOutMessageBox(const MessageBox& box);

}  // namespace tessaral::platform
