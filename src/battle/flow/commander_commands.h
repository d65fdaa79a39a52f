// The commander's menu of the current side: unit list, formations, delegation, withdrawal and the end of orders.
#pragma once

namespace tessaral {

/// True when the side's orders end.
bool CommanderMenu();

/// Gives a player who has delegated his whole side a moment to take it back.
void WatchDelegatedSide();

}  // namespace tessaral
