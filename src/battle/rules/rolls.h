// The battle's repeatable rolls: the same officers trying the same thing on the same day get the same answer.
#pragma once

#include "core/rules/turn_random.h"

namespace tessaral {

/// 0..n - 1, fixed by the two keys, the month, the day and the weather.
int RollBattleChance(int n, RollKey a, RollKey b);

/// Never true for 0 percent.
bool SeededChance(int percent, OfficerId a, OfficerId b);

}  // namespace tessaral
