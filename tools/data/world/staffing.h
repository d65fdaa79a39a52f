// What a scenario leaves unsaid about a force's officers: titles, duties, loyalty and who leads how many.
#pragma once

#include "core/records/ids.h"

namespace tessaral::tools {

/// Works on the game being played, in which the officers already serve and hold the ranks that history gave them.
void StaffForce(ForceId force, int soldiers);

}  // namespace tessaral::tools
