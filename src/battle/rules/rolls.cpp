/*
 * Folds weather and battle day into the second key of the turn's seeded rolls, so an answer can
 * change with either.
 */
#include "battle/rules/rolls.h"

#include "battle/state/battle_state.h"

namespace tessaral {
namespace {

RollKey KeyOfTheDay(RollKey key) { return ToNumber(GetWeather()) + GetBattleDay() + key.value; }

}  // namespace

int RollBattleChance(int n, RollKey a, RollKey b) { return TurnRandomBelow(n, a, KeyOfTheDay(b)); }

bool SeededChance(int percent, OfficerId a, OfficerId b) { return TurnChancePercent(percent, a, KeyOfTheDay(b)); }

}  // namespace tessaral
