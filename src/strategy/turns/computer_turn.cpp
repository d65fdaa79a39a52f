#include "strategy/turns/computer_turn.h"

#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/turn.h"
#include "strategy/rules/invasion.h"
#include "strategy/turns/pending_battle.h"
#include "ui/main_screen/status_panel.h"

namespace tessaral {
namespace {

// STUB: the computer rulers are not built yet.
void EvaluateStrategicSituation() {}
void RunComputerWarPhase() {}
void RunComputerDomesticPhase() {}

}  // namespace

void RunComputerTurn() {
    EvaluateStrategicSituation();
    RunComputerWarPhase();
    if (TestStateFlag(StateFlag::kBattlePending)) {
        FightPendingBattle(BattleHasHumanSide() ? BattleShowing::kShown : BattleShowing::kQuick);
        if (!IsForceDestroyed(CurrentForce())) EvaluateStrategicSituation();
    }
    if (IsForceDestroyed(CurrentForce())) return;
    RunComputerDomesticPhase();
    RedrawStatusPanel(StatusPart::kCity);
}

}  // namespace tessaral
