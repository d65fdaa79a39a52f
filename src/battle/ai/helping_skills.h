// When the computer uses a skill for its own camp. Each list stops at the first skill used, and is then true.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Against fires that threaten friends.
bool AiTryWeatherSkills(OfficerId unit);

/// What comes before any fighting: wounds, confusion, morale, and the special attacks.
bool AiTryRecoverySkills(OfficerId unit);

/// For a unit that has found nothing else to do.
bool AiTrySupportSkills(OfficerId unit);

}  // namespace tessaral
