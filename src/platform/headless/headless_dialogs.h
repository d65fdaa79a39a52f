// Message boxes and dialogs that are noted down and answered from a list.
#pragma once

#include <deque>

#include "platform/dialogs.h"

namespace tessaral::platform {

class HeadlessDialogs final : public Dialogs {
public:
    BoxAnswer ShowMessageBox(const MessageBox& box) override;
    bool RunDialog(const Dialog& dialog, const DialogHandler& handler) override;

    /// For the boxes that offer a choice, in order. When they run out, such a box is cancelled.
    std::deque<BoxAnswer> answers;
    /// For the dialogs, in order. When they run out, a dialog is closed through its frame.
    std::deque<int> commands;

    std::vector<MessageBox> shown_boxes;
    std::vector<Dialog> shown_dialogs;
};

}  // namespace tessaral::platform
