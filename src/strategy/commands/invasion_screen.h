// An invasion as the players see it, whoever launches it: the news, the calls for help, and the defender's choices.
#pragma once

#include <string>

#include "core/records/army.h"

namespace tessaral {

/// Runs the invasion of strategy/rules/invasion.h on the main screen.
void ExecuteInvasion(const ArmyRecord& attackers);

/// As a scout would put it: in thousands or ten thousands, rounded down.
std::string DescribeArmySize(int soldiers);

}  // namespace tessaral
