// The adviser of a player's ruler comes by night with a report of a disloyal officer, a critic or a band of thieves.
// Acting on it costs a little of the ruler's good name; letting it pass adds to it, at a risk.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

void RunRulerPrivateEvent(ForceId force);

}  // namespace tessaral
