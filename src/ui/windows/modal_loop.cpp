/*
 * Keeps one result and one close flag that handlers set while the loop waits for events.
 */
#include "ui/windows/modal_loop.h"

#include <utility>

#include "framework/base/run_state.h"
#include "framework/input/message_pump.h"
#include "framework/timing/waits.h"
#include "framework/views/event_loop.h"

namespace tessaral {
namespace {

RunState<ModalState> state;
RunState<bool> waits_for_release{true};

}  // namespace

std::optional<int> RunModalLoop() {
    *state = {};
    *waits_for_release = true;
    FlushInput();
    while (!state->close_flag && !state->result) WaitEvent();
    // The exchange puts the flag back to true, so a suppressed wait holds for one ending only.
    if (std::exchange(*waits_for_release, true)) WaitButtonsReleased();
    return state->result;
}

void EndModalLoop(int result) { state->result = result; }

// Replacing the whole state also drops a result set earlier.
void CancelModalLoop() { *state = {.close_flag = true}; }

void ContinueModalLoop() { *state = {}; }

ModalState& GetModalState() { return *state; }

void SuppressReleaseWait() { *waits_for_release = false; }

}  // namespace tessaral
