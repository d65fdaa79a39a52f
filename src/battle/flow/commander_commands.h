// The commander's menu of the current side: unit list, formations, delegation, withdrawal and the end of orders.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// True when the side's orders end.
bool CommanderMenu();

/// The officer's sheet, as the current side may see it.
void ShowUnitOfficerScreen(OfficerId officer);

/// Gives a player who has delegated his whole side a moment to take it back.
void WatchDelegatedSide();

}  // namespace tessaral
