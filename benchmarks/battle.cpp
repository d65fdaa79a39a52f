// The computer in the largest battle that the map offers after two years.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "battle/ai/delegated_turn.h"
#include "battle/flow/daily_cycle.h"
#include "battle/flow/deployment.h"
#include "battle/flow/set_up.h"
#include "battle/quick/quick_battle.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/view/battle_screen.h"
#include "benchmarks/crowded_game.h"
#include "core/records/game_records.h"
#include "core/records/invasion.h"
#include "core/records/turn.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/strength.h"
#include "strategy/commands/invasion_screen.h"
#include "strategy/rules/armies.h"
#include "strategy/rules/reach.h"

namespace tessaral {
namespace {

constexpr int kMonthsBeforeBattle = 24;

ArmyRecord MusterLargestArmy(ForceId force, CityId target) {
    ArmyRecord army{.force = force, .city = target, .side = ArmySide::kAttacker};
    army.officers = ListArmyCandidates(ArmyFilter::kAnybody, target, ListOwnCitiesNearCity(force, target));
    SortOfficersByAttribute(army.officers, OfficerAttribute::kSoldiers);
    if (std::ssize(army.officers) > kMaxArmyOfficers) army.officers.resize(kMaxArmyOfficers);
    army.provisions = ArmyProvisionNeed(army);
    return army;
}

/// The one whose smaller side is the largest.
ArmyRecord PlanLargestInvasion() {
    ArmyRecord largest;
    int most_soldiers = 0;
    for (ForceId force : CollectAllForces()) {
        SetCurrentForce(force);
        for (CityId target : ListCitiesBorderingForce(force)) {
            const ArmyRecord army = MusterLargestArmy(force, target);
            const int soldiers = std::min(SumOfficerSoldiers(army.officers), EstimateDefenceSoldiers(target));
            if (soldiers <= most_soldiers) continue;
            largest = army;
            most_soldiers = soldiers;
        }
    }
    return largest;
}

/// Launches the same invasion again and again; only the dice differ.
class Invasion {
public:
    Invasion() {
        StartCrowdedGame(kMonthsBeforeBattle);
        army_ = PlanLargestInvasion();
        before_ = Game();
    }

    /// False when the defender gives up without a fight.
    bool Launch() const {
        ReplaceGame(before_);
        SetCurrentForce(army_.force);
        SetQuietBattle(false);
        ExecuteInvasion(army_);
        return !GetWinningCamp();
    }

private:
    ArmyRecord army_;
    GameRecords before_;
};

/// Budget: 5 ms.
void QuickBattle(benchmark::State& state) {
    const Invasion invasion;
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        if (!invasion.Launch()) return state.SkipWithError("the defender retreated");
        SetQuietBattle(true);
        state.ResumeTiming();
        RunQuickBattle();
    }
}
BENCHMARK(QuickBattle)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Fights the deployed battle to its end, and gives the seconds that a unit's turn took on average.
double TimeUnitTurns() {
    std::chrono::duration<double> time{0};
    std::size_t turns = 0;
    for (bool over = false; !over && GetBattleDay() < kBattleDays; SetBattleDay(GetBattleDay() + 1)) {
        StartBattleDay();
        for (const Side side : ListExistingSides()) {
            SetCurrentSide(side);
            turns += ListUnitsOnMap(side, Relation::kOwnSide).size();
            const auto start = std::chrono::steady_clock::now();
            over = RunDelegatedUnits();
            time += std::chrono::steady_clock::now() - start;
            if (over) break;
        }
        if (!over) EndBattleDay();
    }
    return time.count() / static_cast<double>(turns);
}

/// Thinking and acting on the real battlefield, without the animations that a player would watch. Budget: 2 ms.
void ComputerUnitTurn(benchmark::State& state) {
    const Invasion invasion;
    DestroyBattleWindows();
    for ([[maybe_unused]] auto pass : state) {
        if (!invasion.Launch()) {
            state.SkipWithError("the defender retreated");
            break;
        }
        SetUpBattle(LoadBattlefield(BattleCity()));
        DeployAllSides();
        state.SetIterationTime(TimeUnitTurns());
    }
    BuildBattleWindows();
}
BENCHMARK(ComputerUnitTurn)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaral
