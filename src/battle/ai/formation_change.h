// The computer's choice of a formation in battle. A change costs the action of a unit that may order it, which need
// not be the one that changes.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

enum class Stance { kMobile, kDefensive, kAssault };

/// Takes the best formation for the stance on the ground under the unit. True when that was a change.
bool ChooseAiFormation(OfficerId unit, Stance stance);

/// Takes the fastest formation for the country between the unit and the castle. A unit with strong enemies close by
/// does not dare to; from a lone enemy it may run instead. True when it did either.
bool AdaptAiFormationForMarch(OfficerId unit);

/// Whether, since this was last asked, another unit has ordered the change, so that the changed one has yet to act.
bool TakeFormationChangedByOther();

/// Its formation shoots better than it fights.
bool IsBowFormationUnit(OfficerId unit);

}  // namespace tessaral
