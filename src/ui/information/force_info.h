// The window on one force: in full for the force in turn, in short for any other.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Nothing for kNoForce.
void ShowForceInfo(ForceId force);

}  // namespace tessaral
