// The small window in the middle of the map in which the numbers of a quick battle fall.
#pragma once

#include <memory>

#include "battle/presenter/dialogs.h"

namespace tessaral {

/// With a column for each side of the battle, and as many rows as the largest has units now.
std::unique_ptr<QuickBattleSummary> OpenQuickBattleWindow();

}  // namespace tessaral
