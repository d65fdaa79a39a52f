// What an event does to the name of a force, for better or for worse.
#pragma once

#include "core/records/force.h"

namespace tessaral {

/// A negative change lowers it. Nothing happens to kNoForce.
inline void AdjustReputation(ForceId force, int change) {
    if (IsNoForce(force)) return;
    if (change >= 0) {
        AddForceReputation(force, change);
    } else {
        SubForceReputation(force, -change);
    }
}

}  // namespace tessaral
