/*
 * Walks the turn index through the month's forces, makes each one that can act the current force,
 * and hands it to the human or the computer turn. Option and state flags carry the news of a
 * loaded game or a return to the opening back to the loop, which then stops.
 */
#include "strategy/turns/month.h"

#include <utility>

#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/turn.h"
#include "core/rules/territory.h"
#include "core/state/preferences.h"
#include "framework/input/message_pump.h"
#include "strategy/turns/computer_turn.h"
#include "strategy/turns/demo_pause.h"
#include "strategy/turns/human_turn.h"
#include "ui/main_screen/status_panel.h"

namespace tessaral {
namespace {

void SetActingForce(ForceId force) {
    SetCurrentForce(force);
    SetCurrentRuler(GetForceRuler(force));
}

bool CanTakeTurn(ForceId force) { return !IsForceDestroyed(force) && !IsNoCity(GetForceFirstCity(force)); }

void TakeTurn(ForceId force, bool resumed) {
    RedrawStatusPanel(StatusPart::kRuler);
    ShowCityInStatusPanel(GetForceFirstCity(force));
    if (IsPlayerForce(force)) {
        BeginHumanTurn(GetForceCapital(force), resumed);
        RunCommandLoop();
    } else {
        RunComputerTurn();
        // The computer may never wait, yet the window must answer, and the buttons be read as they are now.
        FlushInput();
        OfferDemoPauseMenu();
    }
}

// `PlayMonth` clears `kResumeMonth` before the first turn, so finding it set here means that it
// was set during this month.
bool HasPlayerLeftTheMonth() {
    return TestOptionFlag(Option::kResumeMonth) || TestStateFlag(StateFlag::kReturnToOpening);
}

void RunForceTurns(bool resumed) {
    // A skipped force still advances the index, because `continue` runs the loop's last clause.
    for (; !IsNoForce(GetTurnForce()); AdvanceTurnIndex()) {
        SetActingForce(GetTurnForce());
        if (!CanTakeTurn(CurrentForce())) continue;
        // Only the first force to take its turn is told that it resumes: with `resumed` true, that
        // call gets true and later ones false.
        TakeTurn(CurrentForce(), std::exchange(resumed, false));

        // Returning here leaves the turn index where it stands.
        if (HasPlayerLeftTheMonth()) return;
        if (IsUnificationReached()) return SetStateFlag(StateFlag::kUnified);
    }
}

}  // namespace

void PlayMonth() {
    const bool resumed = TestOptionFlag(Option::kResumeMonth);
    ClearOptionFlag(Option::kResumeMonth);
    if (!resumed) SetTurnIndex(0);
    PlaySeasonMusic();
    RunForceTurns(resumed);
    // Also reached when the month ends early, so no force stays current afterwards.
    SetActingForce(kNoForce);
}

}  // namespace tessaral
