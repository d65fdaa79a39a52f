// A ruler tells what he has set out to do this year, and how far he still has to go.
#pragma once

#include <string>

#include "core/records/ids.h"

namespace tessaral {

/// Nothing for kNoForce.
void ShowYearlyGoal(ForceId force);

std::string YearlyGoalText(ForceId force);

}  // namespace tessaral
