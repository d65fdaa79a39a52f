/*
 * Keeps the single record of the running battle and lets the rest of the program read and change
 * its battle-wide values. Most functions pass one value through unchecked. A new battle has to
 * reset the record before anything else is set, because the reset also wipes the weather, the
 * special attack flags and the result.
 */
#include "battle/state/battle_state.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/game_state.h"
#include "core/rules/territory.h"
#include "framework/base/run_state.h"

namespace tessaral {
namespace {

constexpr int kSpecialAttackPrestige = 900;
/// The city's defence that each special attack needs.
constexpr std::array<int, kSpecialAttackCount> kSpecialAttackDefence{850, 800, 950, 900};

}  // namespace

BattleState& Battle() {
    static RunState<BattleState> state;
    return *state;
}

void ResetBattleRecords() {
    // A copy, not a reference: the assignment below would otherwise put the default order back and
    // lose the shuffling carried from battle to battle.
    const auto direction_order = Battle().direction_order;
    Battle() = {};
    Battle().direction_order = direction_order;
}

int GetBattleDay() { return Battle().day; }
void SetBattleDay(int day) { Battle().day = day; }
bool HasFirstDayBegun() { return Battle().first_day_begun; }
void MarkFirstDayBegun() { Battle().first_day_begun = true; }
Side GetCurrentSide() { return Battle().current_side; }
void SetCurrentSide(Side side) { Battle().current_side = side; }
Weather GetWeather() { return Battle().weather; }
void SetWeather(Weather weather) { Battle().weather = weather; }
bool IsRaining() { return IsRainy(GetWeather()); }
Wind GetWind() { return Battle().wind; }
void SetWind(Wind wind) { Battle().wind = wind; }

void SetSpecialAttackFlags(CityId city) {
    // All three conditions must hold, or each special attack stays closed whatever the walls are
    // like.
    const bool mighty = TestOptionFlag(Option::kFictionalMode) && GetDifficulty() == kDifficultyHard &&
                        GetForcePrestige(GetCityOwner(city)) >= kSpecialAttackPrestige;
    for (int attack = 0; attack < kSpecialAttackCount; ++attack) {
        // Writes true or false for each attack, so a second call also closes what the first had
        // opened. With the conditions met, a defence of 900 opens the first, second and fourth,
        // but not the third, which needs 950.
        Battle().special_attacks[attack] = mighty && GetCityDefence(city) >= kSpecialAttackDefence[attack];
    }
}

bool IsSpecialAttackOpen(SpecialAttack attack) { return Battle().special_attacks[ToNumber(attack)]; }

OfficerId GetAiTarget() { return Battle().ai_target; }
void SetAiTarget(OfficerId target) { Battle().ai_target = target; }

std::optional<Camp> GetWinningCamp() { return Battle().winning_camp; }
void SetWinningCamp(std::optional<Camp> camp) { Battle().winning_camp = camp; }
std::optional<BattleEndReason> GetEndReason() { return Battle().end_reason; }
void SetEndReason(std::optional<BattleEndReason> reason) { Battle().end_reason = reason; }

void DecideBattle(Camp winner, BattleEndReason reason) {
    SetWinningCamp(winner);
    SetEndReason(reason);
}

bool IsRulerDefeated(Camp camp) { return Battle().ruler_defeated[ToNumber(camp)]; }
// Can only be set here; the mark stays until the records are reset.
void SetRulerDefeated(Camp camp) { Battle().ruler_defeated[ToNumber(camp)] = true; }

}  // namespace tessaral
