// The frame animations of skills and special attacks. Each leaves the map as it found it, and plays nothing, not even
// its sound, out of view. A key or a click hurries it along.
#pragma once

#include "battle/presenter/display.h"

namespace tessaral {

void PlayGroupEffect(GroupEffect effect, std::span<const OfficerId> units);
void PlayUnitAnimation(UnitAnimation animation, OfficerId officer);
void PlayTargetCellAnimation(OfficerId caster, Cell target);
/// A thunderbolt on the unit, which then flashes three times.
void FlashUnitCellThrice(OfficerId officer);

}  // namespace tessaral
