/*
 * Fights a whole battle by computation, one unit at a time. Once the field is set up, each day
 * changes the weather and gives the sides their turns, and within a turn units act until none is
 * ready. The end of the battle is tested after each unit and each side, and a true result unwinds
 * through the turn and the day loop. The losing camp is withdrawn last.
 */
#include "battle/quick/quick_battle.h"

#include "battle/ai/best_choice.h"
#include "battle/ai/persuasion_choice.h"
#include "battle/flow/daily_cycle.h"
#include "battle/presenter/presenter.h"
#include "battle/quick/quick_combat.h"
#include "battle/quick/quick_field.h"
#include "battle/quick/quick_skills.h"
#include "battle/rules/battle_end.h"
#include "battle/rules/weather.h"
#include "battle/rules/withdrawal.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

/// A unit that is no more than this percentage of its camp leaves the field.
constexpr int kRemnantShare = 2;

bool IsRemnant(OfficerId unit) {
    const int camp = SumHundreds(ListUnitsOnMap(unit, Relation::kFriends));
    // The division by 100 matches the camp's sum, which is in hundreds: 1,000 soldiers against a
    // sum of 500 are 10 of 500, or 2 percent, and still count as a remnant.
    return RatioPercent(GetUnitFightingSoldiers(unit) / 100, camp) <= kRemnantShare;
}

bool QuickRetreat(OfficerId unit) {
    const CityList cities = ListWithdrawalCities(unit);
    if (!cities.empty()) RetreatUnitToCity(unit, RandomEntry(cities));
    return !cities.empty();
}

OfficerId FindStrongestEnemy(OfficerId unit) {
    return FindBest(ListUnitsOnMap(unit, Relation::kEnemies, HasFightingSoldiers), GetUnitFightingSoldiers);
}

// A step that succeeds uses up the unit's turn, so the plain attack is what remains when
// persuasion, flight and skills have all come to nothing.
void RunQuickBattleUnit(OfficerId unit) {
    const OfficerId target = FindStrongestEnemy(unit);
    if (IsNoOfficer(target) || TryAiPersuasion(unit)) return;
    if (IsRemnant(unit) && QuickRetreat(unit)) return;
    if (!TryQuickUnitSkills(unit)) QuickAttack(unit, target);
}

/// The largest unit that has yet to act, and the ruler last; none when the side is done.
OfficerId FindNextUnit(Side side) {
    // A ruler's key is 1 whatever his strength, so units with more than one fighting soldier go
    // before him.
    return FindBest(ListUnitsOnMap(side, Relation::kOwnSide, IsUnitReady),
                    [](OfficerId unit) { return IsOfficerRuler(unit) ? 1 : GetUnitFightingSoldiers(unit); });
}

/// True when the battle is over.
bool RunQuickBattleSideTurn(Side side, QuickBattleSummary& summary) {
    SetCurrentSide(side);
    if (ListUnitsOnMap(side, Relation::kEnemies).empty()) return false;
    // The search is repeated after each action because a hermit's cure can make units ready again.
    // Marking the unit after it has acted keeps a healer from being readied by his own cure.
    for (OfficerId unit = FindNextUnit(side); !IsNoOfficer(unit); unit = FindNextUnit(side)) {
        RunQuickBattleUnit(unit);
        MarkUnitActed(unit);
        summary.Redraw();
        if (CheckBattleEnd()) return true;
    }
    return false;
}

void StartQuickBattleDay(QuickBattleSummary& summary) {
    ChangeWeather();
    ChangeWind();
    // The set-up has already placed the units without a delay, so the first day skips arrivals and
    // the loss of morale.
    if (HasFirstDayBegun()) {
        AdvanceAllQuickArrivals();
        summary.Redraw();
        LoseMoraleWithoutFood();
    }
    ResetUnitsForDay();
    MarkFirstDayBegun();
}

void RunQuickBattleDays(QuickBattleSummary& summary) {
    for (; GetBattleDay() < kBattleDays; SetBattleDay(GetBattleDay() + 1)) {
        StartQuickBattleDay(summary);
        for (const Side side : ListExistingSides()) {
            if (RunQuickBattleSideTurn(side, summary) || CheckBattleEnd()) return;
        }
        EndBattleDay();
    }
    // Reached when the days run out: without a winner by then, the defenders have held.
    if (!GetWinningCamp()) DecideBattle(Camp::kDefenders, BattleEndReason::kHeldOut);
}

}  // namespace

void RunQuickBattle() {
    SetUpQuickBattle();
    const std::unique_ptr<QuickBattleSummary> summary = BattleDialog().OpenQuickBattleSummary();
    summary->Redraw();
    summary->Pause();
    RunQuickBattleDays(*summary);
    summary->Redraw();
    summary->Pause();
    ShowBattleResult();
    // value() needs a decided winner, so this must come after the day loop.
    WithdrawLosingCamp(OtherCamp(GetWinningCamp().value()));
}

}  // namespace tessaral
