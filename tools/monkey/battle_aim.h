// The monkey on the battlefield: it picks its own units, marches on the enemy and strikes at what is marked.
#pragma once

#include <optional>

#include "framework/views/view.h"
#include "tools/monkey/dice.h"
#include "tools/monkey/gesture.h"

namespace tessaral::tools {

/// A click on a cell, or what it takes to get at that cell. None when the battle's window itself is to be used.
std::optional<Gesture> AimAtBattlefield(const View& window, Dice& dice);

}  // namespace tessaral::tools
