// When the computer turns a skill on the enemy. Each call is true when one was used.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// The first that promises more than an ordinary attack, from the mightiest skill down.
bool AiTryAttackSkills(OfficerId unit);

/// These two reach far, so a unit with nothing else to do tries them too.
bool AiTryVolley(OfficerId unit);
bool AiTryAmbush(OfficerId unit);

}  // namespace tessaral
