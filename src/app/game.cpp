/*
 * Runs one pass of the game after another between start-up and shutdown. The default loop has no
 * exit of its own, so a ProgramExit thrown from inside it carries the status out to RunGame.
 */
#include "app/game.h"

#include <new>

#include "app/ending.h"
#include "app/opening/opening.h"
#include "app/shell/exits.h"
#include "app/shell/game_window.h"
#include "app/shell/start_up.h"
#include "calendar/month_step.h"
#include "core/records/game_state.h"
#include "framework/window/lifecycle.h"
#include "strategy/turns/month.h"
#include "ui/screen/help_topics.h"

namespace tessaral {

void RunMainLoopOnce() {
    if (TestOptionFlag(Option::kNewGame) || TestStateFlag(StateFlag::kReturnToOpening)) NewGameStep();
    RunMonthStep();
    PlayMonth();
    // After a computer's victory this sets kReturnToOpening, so the next pass starts with
    // NewGameStep.
    if (TestStateFlag(StateFlag::kUnified)) PlayEnding();
}

void RunMainLoop() {
    const HelpContextScope help(help_topic::kMainScreen);
    for (;;) RunMainLoopOnce();
}

int RunGame(const std::function<void()>& play) {
    try {
        if (!CheckDisplayAndCreateWindow()) return kExitFailure;
        GameResources resources;
        resources.InitializeGame();
        play();
        ShutdownFramework(kExitSuccess);
    } catch (const ProgramExit& exit) {
        return exit.code;
    } catch (const std::bad_alloc&) {
        return kExitOutOfMemory;
    }
}

}  // namespace tessaral
