/*
 * Says goodbye, silences the music and leaves through the registered handler or, without one, by
 * ending the program with code 0.
 */
#include "strategy/turns/quit.h"

#include "framework/base/run_state.h"
#include "framework/sound/music.h"
#include "framework/text/big5.h"
#include "framework/window/lifecycle.h"
#include "ui/dialogs/message_box.h"

namespace tessaral {
namespace {

RunState<void (*)()> quit_handler{nullptr};

}  // namespace

void QuitGame() {
    ShowOkMessage("辛苦了。"_big5);
    StopMusic();
    // The handler runs last, because it is expected not to come back.
    if (*quit_handler != nullptr) (*quit_handler)();
    ExitGame(0);
}

void SetQuitHandler(void (*handler)()) { *quit_handler = handler; }

}  // namespace tessaral
