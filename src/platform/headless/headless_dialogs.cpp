/*
 * Records each box and dialog, then answers at once from the prepared lists, so nothing waits for
 * a user.
 */
#include "platform/headless/headless_dialogs.h"

#include "platform/headless/scripted_input.h"

namespace tessaral::platform {

BoxAnswer HeadlessDialogs::ShowMessageBox(const MessageBox& box) {
    shown_boxes.push_back(box);
    // A box with only OK uses up no answer.
    if (box.buttons == BoxButtons::kOk) return BoxAnswer::kOk;
    if (answers.empty()) return BoxAnswer::kCancel;
    const BoxAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool HeadlessDialogs::RunDialog(const Dialog& dialog, const DialogHandler& handler) {
    shown_dialogs.push_back(dialog);
    while (!commands.empty()) {
        const int command = commands.front();
        commands.pop_front();
        // Commands left over when the dialog closes stay for the next one.
        if (handler(command)) return true;
    }
    // With no commands left, a handler that refuses to close would keep the dialog open for ever,
    // so this throws.
    if (!handler(kCloseCommand)) throw HangError("the dialog \"" + dialog.caption + "\" cannot be closed");
    return true;
}

}  // namespace tessaral::platform
