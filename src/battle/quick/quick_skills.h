// The few skills that a quick battle knows: the hermit's cure, and six that cost the enemy soldiers.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// True when the unit used one.
bool TryQuickUnitSkills(OfficerId unit);

}  // namespace tessaral
