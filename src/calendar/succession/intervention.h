// A computer force whose ruler leaves no kin may place itself under a stronger friend.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// The force to which it would turn rather than follow this heir; none when there is none.
ForceId FindInterveningForce(ForceId leaderless, OfficerId heir);

/// True when the protector has taken the force over. A player is begged up to three times.
bool RunSuccessionIntervention(ForceId protector, ForceId leaderless);

}  // namespace tessaral
