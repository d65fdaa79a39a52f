// What every battlefield needs for a battle to be fought on it.
#pragma once

#include <vector>

#include "tools/data/battlefields/field_plan.h"

namespace tessaral::tools {

/// Throws DataError at the first fault of the castles, the zones, the paths or the lie of the land.
void CheckFieldPlan(const FieldPlan& plan, const std::vector<City>& cities);

}  // namespace tessaral::tools
