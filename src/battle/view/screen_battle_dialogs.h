// The battle's dialogs as the game's own boxes, tables and sheets.
#pragma once

#include "battle/presenter/dialogs.h"

namespace tessaral {

/// For `InstallBattlePresenter`.
BattleDialogs& GetScreenBattleDialogs();

}  // namespace tessaral
