/*
 * Plays the current force's turn without input: one assessment of the situation feeds the war
 * phase, any battle this leaves pending is fought at once, and the domestic phase closes the turn.
 */
#include "strategy/turns/computer_turn.h"

#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/turn.h"
#include "strategy/computer/domestic_phase.h"
#include "strategy/computer/war_phase.h"
#include "strategy/rules/invasion.h"
#include "strategy/turns/pending_battle.h"
#include "ui/main_screen/status_panel.h"

namespace tessaral {

void RunComputerTurn() {
    const ForceId force = CurrentForce();
    StrategicScratch scratch = EvaluateStrategicSituation(force);
    RunComputerWarPhase(scratch);
    if (TestStateFlag(StateFlag::kBattlePending)) {
        FightPendingBattle(BattleHasHumanSide() ? BattleShowing::kShown : BattleShowing::kQuick);
        // The battle may have changed what the first assessment rested on, so a surviving force is
        // assessed afresh before it turns to its affairs at home.
        if (!IsForceDestroyed(force)) scratch = EvaluateStrategicSituation(force);
    }
    if (IsForceDestroyed(force)) return;
    RunComputerDomesticPhase(scratch);
    RedrawStatusPanel(StatusPart::kCity);
}

}  // namespace tessaral
