// The loop in which a window waits for the player. It runs until a handler gives it a result or sets its close flag.
//
// There is one result and one close flag for the whole program. A handler that runs a loop of its own holds a
// `DialogStateScope` meanwhile, or the inner loop's end will end the outer one too. Message boxes, list menus, the
// number pad and `BaseWindow::RunModal` do that themselves.
#pragma once

#include <optional>

namespace tessaral {

struct ModalState {
    std::optional<int> result;
    bool close_flag = false;
};

/// Nothing when cancelled. Returns once the mouse buttons are up, so that the closing click reaches no other window.
std::optional<int> RunModalLoop();

/// For handlers: ends the loop with a result, ends it with none, or takes either back.
void EndModalLoop(int result);
void CancelModalLoop();
void ContinueModalLoop();
/// The running loop's state, or how the last one ended.
ModalState& GetModalState();

/// For a handler that ends the loop: lets it return with the button still down, for the next window to see.
void SuppressReleaseWait();

/// Puts the result and the close flag back as they were, when the scope ends.
class DialogStateScope {
public:
    DialogStateScope() = default;
    ~DialogStateScope() { GetModalState() = saved_; }
    DialogStateScope(const DialogStateScope&) = delete;
    DialogStateScope& operator=(const DialogStateScope&) = delete;

private:
    ModalState saved_ = GetModalState();
};

}  // namespace tessaral
