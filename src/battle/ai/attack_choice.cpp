#include "battle/ai/attack_choice.h"

namespace tessaral {

// STUB: the computer player is not written yet, so it plans no attack.
void PlanAttackFromCell(OfficerId /*unit*/, Cell /*cell*/) {}

}  // namespace tessaral
