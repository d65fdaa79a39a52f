// The help topics of the battle's menus. Those of the skills and of a unit's commands stand in their tables.
#pragma once

#include "ui/screen/help_context.h"

namespace tessaral::battle_help {

constexpr int kCommanderMenu = 4880;
constexpr int kUnitList = 4890;
constexpr int kFormationInfo = 4900;
constexpr int kDelegate = 4910;
constexpr int kDelegateSide = 4920;
constexpr int kDelegateUnit = 4930;
constexpr int kWithdraw = 4940;
constexpr int kWithdrawUnit = 4950;
constexpr int kWithdrawArmy = 4960;
constexpr int kWithdrawWaiting = 4970;
constexpr int kEndOrders = 4980;
constexpr int kUnitMenu = 4990;
constexpr int kMove = 5010;
constexpr int kAfterMove = 5020;
constexpr int kAttack = 5030;

}  // namespace tessaral::battle_help
