// Throwing units into confusion, in which they lose their formation and their turn, and bringing them out of it.
#pragma once

#include <span>

#include "core/records/ids.h"

namespace tessaral {

/// One unit, which also loses some morale.
void ConfuseUnit(OfficerId unit);
/// Several at once, with one sound.
void ConfuseUnits(std::span<const OfficerId> units);

/// The unit has its formation and a full day's move points again.
void LiftConfusion(OfficerId unit);

}  // namespace tessaral
