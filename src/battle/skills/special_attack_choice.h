// The computer's choice among the special attacks.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Weighs every open special attack and mostly makes the best. True when one was made.
bool AiUseSpecialAttack(OfficerId caster);

}  // namespace tessaral
