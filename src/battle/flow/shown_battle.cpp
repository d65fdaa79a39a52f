/*
 * Plays a whole battle on the screen: set-up, deployment, the days, the result and the losers'
 * withdrawal. Within a day the existing sides take their turns in order, and a decided battle
 * leaves the day loop at once, without the evening steps. The stored current side tells the turn
 * functions whose turn it is, so it is set before each turn.
 */
#include "battle/flow/shown_battle.h"

#include "battle/ai/delegated_turn.h"
#include "battle/flow/battle_music.h"
#include "battle/flow/commander_commands.h"
#include "battle/flow/daily_cycle.h"
#include "battle/flow/deployment.h"
#include "battle/flow/player_orders.h"
#include "battle/flow/set_up.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/battle_end.h"
#include "battle/rules/withdrawal.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"

namespace tessaral {
namespace {

constexpr int kEveningPause = 5;

void CenterOnFirstPresentUnit(Side side) {
    const OfficerList units = ListUnitsOnMap(side, Relation::kOwnSide);
    if (!units.empty()) ScrollMapToUnit(units.front());
}

}  // namespace

void RunShownBattle() { RunShownBattleOn(LoadBattlefield(BattleCity())); }

void RunShownBattleOn(const Battlefield& field) {
    SetQuietBattle(false);
    SetUpBattle(field);
    BattleScreen().OpenBattleScreen(field.tiles, ChooseBattleMusic(GetSideRuler(Side::kDefender)));
    DeployAllSides();
    RunBattleDays();
    ShowBattleResult();
    // Needs a winner, as value() throws without one; this is why RunBattleDays decides the battle
    // when the days run out.
    WithdrawLosingCamp(OtherCamp(GetWinningCamp().value()));
    BattleScreen().CloseBattleScreen();
}

void RunBattleDays() {
    for (; GetBattleDay() < kBattleDays; SetBattleDay(GetBattleDay() + 1)) {
        StartBattleDay();
        for (const Side side : ListExistingSides()) {
            SetCurrentSide(side);
            CenterOnFirstPresentUnit(side);
            if (RunSideTurn() || CheckBattleEnd()) return;
        }
        BattleScreen().WaitStepsOrInput(kEveningPause);
        EndBattleDay();
    }
    if (!GetWinningCamp()) DecideBattle(Camp::kDefenders, BattleEndReason::kHeldOut);
}

bool RunSideTurn() {
    WatchDelegatedSide();
    // Computer units move after the player's orders even on a player's side, unless those orders
    // have ended the battle.
    return (IsSidePlayerControlled(GetCurrentSide()) && RunPlayerSide()) || RunDelegatedUnits();
}

}  // namespace tessaral
