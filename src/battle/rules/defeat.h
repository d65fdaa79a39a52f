// Units that are beaten or caught become prisoners of the victor's side until the settlement.
#pragma once

#include "battle/state/battle_state.h"

namespace tessaral {

enum class CaptureMode {
    kDefeated,
    kCaughtWithdrawing,
    kAtBattleEnd,  ///< No message and no reward.
};

/// Takes the loser prisoner, unless the two are of one camp.
void DefeatUnitIfEnemy(OfficerId loser, OfficerId victor);
/// The same, only when the unit has no fighting soldiers left. True when it had none.
bool DefeatUnitIfSpent(OfficerId unit, OfficerId victor);

void TakeUnitPrisoner(OfficerId loser, OfficerId victor, CaptureMode mode);

/// Moves the unit from the field and from its side into the captors' prisoner list.
void RemoveUnitFromField(OfficerId officer, Side captors);

}  // namespace tessaral
