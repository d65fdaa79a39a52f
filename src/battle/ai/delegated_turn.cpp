#include "battle/ai/delegated_turn.h"

#include "battle/rules/battle_end.h"

namespace tessaral {

// STUB: the computer player is not written yet, so its units stand still.
bool RunDelegatedUnits() { return CheckBattleEnd(); }

}  // namespace tessaral
