// Whom the computer asks to change sides, in a shown battle and in a quick one.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Asks the strongest enemy who is likely to agree. False when there is none, and for a unit of an allied side.
bool TryAiPersuasion(OfficerId unit);

}  // namespace tessaral
