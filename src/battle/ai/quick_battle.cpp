#include "battle/ai/quick_battle.h"

#include "battle/state/battle_state.h"

namespace tessaral {

// STUB: the quick battle is not written yet, so the defenders always hold out.
void RunQuickBattle() { DecideBattle(Camp::kDefenders, BattleEndReason::kHeldOut); }

}  // namespace tessaral
