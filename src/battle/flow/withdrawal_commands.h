// The commander's order to withdraw one unit, the whole army or the officers waiting in the city.
#pragma once

#include "battle/state/battle_types.h"

namespace tessaral {

/// For the current side. True when its orders end.
bool CommandWithdraw();

/// Asks for the destination where there is a choice. False when the army stays.
bool WithdrawWholeArmy(Side side);

}  // namespace tessaral
