// The main strategy screen: the map with the command panel of the force in turn, or the corner window that stands in
// for the panel when the player has put it away.
#pragma once

#include <variant>

#include "core/records/ids.h"
#include "ui/main_screen/main_command.h"

namespace tessaral {

/// Puts the panels in their starting places, hidden. `BuildSharedWindows` and `DestroySharedWindows` call these.
void BuildMainScreenPanels();
void DestroyMainScreenPanels();

/// Reads the map, its animations and the command panel's picture, and paints the markers of the running game.
/// Nothing overwrites them, so battles and duels need not read them again.
void LoadMainWindowData();

/// A right click, or the button that puts the panel away or brings it back.
struct MainScreenCancel {
    bool operator==(const MainScreenCancel&) const = default;
};
using MainScreenChoice = std::variant<MainScreenCancel, CityId, MainCommand>;

/// Waits for the player, with the scroll cursors on. The command panel or the corner window must be shown.
MainScreenChoice RunMainScreen();

/// Takes the corner window and the status panel off the map, and draws the command panel anew.
void ShowCommandPanel();
/// Hides the corner window too. Nothing when neither is shown.
void HideCommandPanel();
bool IsCommandPanelShown();
/// Shrinks the panel into the corner window.
void CollapseCommandPanel();

/// Brings the command panel's figures up to date. Nothing while it is hidden.
void DrawForceStatus();
/// The court takes its leave when the player rests: two pauses of one message-speed unit.
void FlashOfficialsStrip();

}  // namespace tessaral
