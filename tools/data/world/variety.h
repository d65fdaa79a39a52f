// Some commands and events have something to act on only if a scenario offers it.
#pragma once

#include "tools/data/world/scenario.h"

namespace tessaral::tools {

/// Fails, at the scenario's source, when it lacks one of those things.
void CheckVariety(const Scenario& scenario, const Field& source);

}  // namespace tessaral::tools
