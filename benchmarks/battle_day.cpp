// How long a player sits before a wholly delegated battle, by the game's clock rather than the processor's: five units
// against three at Luoyang, 8,000 soldiers each. Run each alone, in a program of its own: a battle fought earlier in
// the same program changes how the next one goes, and the two display times would no longer fight the same battle.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "battle/flow/battle_music.h"
#include "battle/flow/deployment.h"
#include "battle/flow/set_up.h"
#include "battle/flow/shown_battle.h"
#include "battle/presenter/presenter.h"
#include "battle/state/battle_state.h"
#include "battle/state/field.h"
#include "battle/state/sides.h"
#include "battle/state/units.h"
#include "battle/view/battle_screen.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/formations.h"
#include "core/records/game_state.h"
#include "core/records/invasion.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/world/cities.h"
#include "framework/base/random.h"
#include "platform/host.h"
#include "tools/autoplay/campaign.h"

namespace tessaral {
namespace {

constexpr int kAttackingUnits = 5;
constexpr int kDefendingUnits = 3;
constexpr int kUnitSoldiers = 8000;
constexpr int kSideProvisions = 10000;

void RaiseUnits(Side side, int count) {
    for (const OfficerId officer : CollectForceOfficers(OfficerFilter::kVassals, GetSideForce(side))) {
        if (count-- == 0) return;
        UnlinkOfficerFromCity(GetOfficerCity(officer), officer);
        SetOfficerSoldiers(officer, kUnitSoldiers);
        SetOfficerFormation(officer, ListKnownFormations(officer).back());
        AddBattleUnit(officer, side, 0, 0);
        SetUnitPosition(officer, kNoCell);
    }
}

/// The first scenario's lords of Yecheng and Luoyang, both players, who leave everything to the computer once their
/// units stand where the computer would have placed them.
void PrepareDelegatedBattle(std::uint32_t seed) {
    tools::StartCampaign({.scenario = 1});
    ResetBattleRecords();
    SetQuietBattle(false);
    SetBattleCity(cities::kLuoyang);
    SetBattleDefender(GetCityOwner(cities::kLuoyang));
    SetBattleAttacker(GetCityOwner(cities::kYecheng));
    SetSideForce(Side::kDefender, BattleDefender());
    SetSideForce(Side::kAttacker, BattleAttacker());
    for (const Side side : ListExistingSides()) SetSideProvisions(side, kSideProvisions);
    RaiseUnits(Side::kAttacker, kAttackingUnits);
    RaiseUnits(Side::kDefender, kDefendingUnits);

    SetRandomSeed(seed);
    const Battlefield field = LoadBattlefield(BattleCity());
    SetUpBattle(field);
    BattleScreen().OpenBattleScreen(field.tiles, ChooseBattleMusic(GetSideRuler(Side::kDefender)));
    DeployAllSides();
    for (const Side side : ListExistingSides()) {
        SetForcePlayer(GetSideForce(side));
        for (const OfficerId unit : GetSideUnits(side)) SetUnitDelegated(unit);
    }
}

/// Gives the battle's seconds on the game's clock for each day begun. The arguments are the display time and the seed.
void DelegatedBattleDay(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        PrepareDelegatedBattle(static_cast<std::uint32_t>(state.range(1)));
        SetMessageSpeed(static_cast<int>(state.range(0)));
        const platform::Time start = platform::GetHost().GetEvents().Now();
        RunBattleDays();
        const std::chrono::duration<double> taken = platform::GetHost().GetEvents().Now() - start;
        const int days = GetBattleDay() + (GetBattleDay() < kBattleDays ? 1 : 0);
        state.SetIterationTime(taken.count() / days);
        state.counters["days"] = days;
        BattleScreen().CloseBattleScreen();
    }
}
BENCHMARK(DelegatedBattleDay)
    ->ArgsProduct({{0, 3}, benchmark::CreateDenseRange(1, 5, 1)})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessaral
