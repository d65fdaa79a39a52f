/*
 * Passes error texts to the host's message box, converted from Big5 to UTF-8, with a fixed caption
 * and a warning icon. The two public functions differ in the buttons they ask for and in whether
 * the answer is used.
 */
#include "ui/dialogs/error_box.h"

#include "framework/text/big5.h"
#include "platform/host.h"

namespace tessaral {
namespace {

platform::BoxAnswer ShowHostBox(std::string_view text, platform::BoxButtons buttons) {
    return platform::GetHost().GetDialogs().ShowMessageBox({.text = ToUtf8(text),
                                                            .caption = ToUtf8("『Tessaral』中文視窗版執行錯誤。"_big5),
                                                            .icon = platform::BoxIcon::kWarning,
                                                            .buttons = buttons});
}

}  // namespace

void ShowErrorBox(std::string_view text) { ShowHostBox(text, platform::BoxButtons::kOk); }

bool AskRetryBox(std::string_view text) {
    // Any answer but Retry counts as a refusal.
    return ShowHostBox(text, platform::BoxButtons::kRetryCancel) == platform::BoxAnswer::kRetry;
}

}  // namespace tessaral
