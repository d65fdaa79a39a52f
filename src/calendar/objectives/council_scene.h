// The council on the screen: the members step forward and speak, and the player points at the one whom he follows.
#pragma once

#include <optional>

#include "calendar/objectives/council.h"

namespace tessaral {

/// The slot of the office that the player chose; nothing when he adjourned the council.
std::optional<int> RunObjectiveCouncil(ForceId force, const Council& council);

}  // namespace tessaral
