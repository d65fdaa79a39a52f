// Puts the drawn pieces of horse and rider together at the joints of a pose.
#pragma once

#include <string>

#include "tools/data/duel/poses.h"

namespace tessaral::tools {

/// The SVG elements of one frame, in which the opponent is to the right.
std::string ComposeRider(const RiderPose& pose, const RiderLook& look);

}  // namespace tessaral::tools
