// Blows between units, and the numbers that tell what is left. Units out of view are skipped.
#pragma once

#include <span>

#include "core/records/ids.h"

namespace tessaral {

void AnimateBetweenUnits(OfficerId a, OfficerId b);
void AnimateHitOnUnits(OfficerId centre, std::span<const OfficerId> units);
/// The unit vanishes in dust for a moment.
void AnimateUnitHit(OfficerId unit);
/// The unit's outline turns white for a moment.
void FlashUnit(OfficerId unit);
/// Bounces each unit's fighting soldiers, in hundreds, over its cell.
void ShowTroopsPopups(std::span<const OfficerId> units);

}  // namespace tessaral
