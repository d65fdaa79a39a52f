/*
 * Carries a prepared battle through to its settlement, either on screen or by quick reckoning,
 * then restores the season's music, clears the pending flag and counts it.
 */
#include "strategy/turns/pending_battle.h"

#include "battle/flow/shown_battle.h"
#include "battle/quick/quick_battle.h"
#include "battle/settlement/settlement.h"
#include "battle/state/battle_state.h"
#include "core/records/game_state.h"
#include "core/records/invasion.h"
#include "core/state/preferences.h"
#include "framework/base/run_state.h"
#include "ui/screen/help_topics.h"

namespace tessaral {
namespace {

RunState<int> battles_fought{0};

void RunPendingBattleShown() {
    const HelpContextScope help(help_topic::kBattle);
    SetQuietBattle(false);
    // A winner that is already known means there is nothing to fight, but the result must still be
    // settled.
    if (!GetWinningCamp()) RunShownBattle();
    SettleBattle();
}

void RunPendingBattleQuick() {
    SetQuietBattle(true);
    if (!GetWinningCamp()) RunQuickBattle();
    SettleBattle();
}

}  // namespace

void FightPendingBattle(BattleShowing showing) {
    if (showing == BattleShowing::kShown) {
        RunPendingBattleShown();
    } else {
        RunPendingBattleQuick();
    }
    PlaySeasonMusic();
    ClearStateFlag(StateFlag::kBattlePending);
    // Counts battles decided without a fight too, since both paths end here.
    ++*battles_fought;
}

int CountBattlesFought() { return *battles_fought; }

}  // namespace tessaral
