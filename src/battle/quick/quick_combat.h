// The attacks of a quick battle, in which every unit is within reach of every other.
#pragma once

#include "battle/rules/damage.h"

namespace tessaral {

/// What one blow would cost the target. Speed over the prevailing ground stands in for manoeuvre.
int QuickLoss(OfficerId unit, OfficerId target, Combat combat);

/// Shoots, which draws no answer, unless a melee blow would do more harm.
void QuickAttack(OfficerId unit, OfficerId target);

}  // namespace tessaral
