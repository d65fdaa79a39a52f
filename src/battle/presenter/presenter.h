// The rules' one way to the player. The view installs its three parts at start-up, and a test installs a script.
#pragma once

#include <string_view>

#include "battle/presenter/dialogs.h"
#include "battle/presenter/display.h"
#include "battle/presenter/input.h"

namespace tessaral {

/// A part that is null is replaced by the silent one.
struct BattlePresenter {
    BattleDisplay* display = nullptr;
    BattleInput* input = nullptr;
    BattleDialogs* dialogs = nullptr;
};

/// The parts must live until others are installed.
void InstallBattlePresenter(const BattlePresenter& presenter);

/// Silent during a quick battle, whatever is installed.
BattleDisplay& BattleScreen();
BattleInput& BattleOrders();
BattleDialogs& BattleDialog();

// Short forms of the commonest calls.

void OfficerSays(OfficerId officer, std::string_view text);
void ShowBattleMessage(std::string_view text, int wait_units = kBattleMessageUnits);
void RedrawUnitCell(OfficerId officer);
void RedrawTroopCounts();
void ShowTroopsPopup(OfficerId officer);
/// The pop-up and the troop counts.
void ShowUnitLosses(OfficerId officer);
void PlayUnitEffect(GroupEffect effect, OfficerId officer);
/// Centres the map on the unit unless it is in view.
void ScrollMapToUnit(OfficerId officer);
/// The unit on the cell that the player clicks; none for an empty cell or a cancel.
OfficerId PickUnitOnMap(std::string_view prompt);
/// Asks until the player clicks one of the cells or cancels.
std::optional<Cell> PickCellAmong(std::string_view prompt, std::span<const Cell> cells);

}  // namespace tessaral
