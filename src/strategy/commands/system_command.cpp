/*
 * Runs the chosen item of the system pop-up and tells the caller whether the turn is over.
 * Settings and saving hand control back to the same turn, and loading ends it only when a game was
 * really loaded. The item for stopping opens a second menu, whose rows differ with the number of
 * players still in the game.
 */
#include "strategy/commands/system_command.h"

#include <algorithm>

#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "framework/text/big5.h"
#include "strategy/turns/quit.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/save_menu.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/main_screen/main_screen.h"
#include "ui/map/map_picture.h"
#include "ui/screen/help_topics.h"
#include "ui/screen/palettes.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

// Keep these in the order of EndRow: the row number that the menu returns is compared with its
// values.
constexpr std::string_view kEndRows[] = {" 結 束 遊 戲 "_big5, " 重 新 開 始 "_big5, " 觀看劇情發展 "_big5,
                                         " 玩 家 退 出 "_big5};

// A failed or cancelled load leaves before the screen is touched, so play goes on where it was.
bool LoadOtherGame() {
    if (!LoadGameCommand()) return false;
    HideCommandPanel();
    FadeToBlack();
    GetMainContext().ClearToBackground();
    RedrawAllCityMarkers();
    return true;
}

void OfferToQuit() {
    HideCommandPanel();
    if (AskYesNo("結束遊戲，可以嗎？"_big5)) QuitGame();
    ShowCommandPanel();
}

void ReturnToOpening() {
    FadeToBlack();
    HideCommandPanel();
    SetStateFlag(StateFlag::kReturnToOpening);
}

void LeaveAllToComputer() {
    ClearAllForcePlayers();
    ShowTimedMessage("由電腦擔任全部君主。"_big5);
}

void LeaveToComputer(ForceId force) {
    ClearForcePlayer(force);
    ShowTimedMessage(Format("由電腦擔任%s。"_big5, GetForceName(force)));
}

bool RunEndMenu() {
    const HelpContextScope help(help_topic::kEndMenu);
    const ForceList forces = CollectAllForces();
    // The current force is a player's too, so others play on only from a count of 2. With a count
    // of 1, rows.first(kWithdraw) keeps rows 0 to 2 and drops the last.
    const bool others_play_on = std::count_if(forces.begin(), forces.end(), IsPlayerForce) > 1;
    const std::span<const std::string_view> rows(kEndRows);

    // A menu closed without a choice gives -1, which matches no row, and the turn goes on.
    switch (ShowListMenu(others_play_on ? rows : rows.first(kWithdraw)).value_or(-1)) {
        case kQuit: OfferToQuit(); return false;
        case kRestart: ReturnToOpening(); return true;
        case kWatch: LeaveAllToComputer(); return true;
        case kWithdraw: LeaveToComputer(CurrentForce()); return true;
        default: return false;
    }
}

}  // namespace

bool CommandSystem(int item) {
    switch (item) {
        case kSettings: RunSettingsDialog(SettingsOccasion::kDuringPlay); return false;
        case kSave: SaveGameCommand(); return false;
        case kLoad: return LoadOtherGame();
        case kEnd: return RunEndMenu();
        default: return false;
    }
}

}  // namespace tessaral
