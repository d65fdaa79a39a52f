// What the computer expects of attacking one enemy: the best kind of attack, and its worth in soldiers.
//
// A valuation tries the unit out on other cells and facings, and always puts it back.
#pragma once

#include "battle/state/battle_state.h"

namespace tessaral {

struct AttackPlan {
    OfficerId target;
    AttackKind kind = AttackKind::kNormal;
    /// The enemy's expected loss less the unit's own, at least 1; 0 when no attack is worth making.
    int value = 0;
};

/// Without moving.
AttackPlan EvaluateTargetFromHere(OfficerId unit, OfficerId target);
/// At the end of a move to the cell.
AttackPlan EvaluateTargetFromCell(OfficerId unit, OfficerId target, Cell cell);
/// From the best cells of the move range.
AttackPlan EvaluateTargetAfterMove(OfficerId unit, OfficerId target);

/// Where a mounted archer would ride to shoot; `kNoCell` for anyone else.
Cell FindBestRangedCell(OfficerId unit, OfficerId target);

/// What a melee blow would cost the target, and its answer the unit.
struct ExpectedExchange {
    int enemy_loss = 0;
    int own_loss = 0;
};
ExpectedExchange ExpectMeleeExchange(OfficerId unit, OfficerId target);

}  // namespace tessaral
