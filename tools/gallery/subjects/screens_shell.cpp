/*
 * Visits the screens around the game itself: the opening menus, saving, loading, settings, the
 * closing logo and the music room, besides the main screen at three sizes. Each visit queues its
 * steps first and then runs the game, which plays them in that order.
 */
#include "app/game.h"
#include "app/opening/opening.h"
#include "app/opening/ruler_screen.h"
#include "framework/text/big5.h"
#include "strategy/commands/system_command.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/visit.h"
#include "ui/dialogs/settings_dialog.h"

namespace tessaral::tools {
namespace {

void BeginNewGame(Visit& visit, const std::string& size) {
    visit.BeginNewGame();
    visit.Keep("main_" + size);
}

/// From the opening menu to the first turn, then the system's slots and settings.
int OpenNewGame(Visit& visit) {
    ScreenSteps& steps = visit.steps;
    visit.Keep("shell_opening");
    // Clicks through the opening by hand instead of calling BeginNewGame, so that the screens on
    // the way can be kept.
    steps.ClickMenuRow(kNewGame);
    visit.Keep("shell_scenarios");
    steps.ClickMenuRow(0);
    visit.Keep("shell_rulers");
    steps.ClickControl(kFirstForceButton);
    visit.Keep("shell_ruler_chosen");
    steps.ClickControl(kAcceptRulersButton);
    visit.Keep("shell_start_options");
    steps.ClickControl(kAcceptSettingsButton);
    steps.AwaitPlayersTurn();
    visit.Keep("main_640x480");

    steps.GiveCommand({CommandGroup::kSystem, kSave});
    visit.Keep("shell_save_slots");
    steps.ClickMenuRow(2);
    visit.Keep("shell_save_question");
    steps.ClickButton("可"_big5);
    // The save must be over and the turn back with the player before the next command is given.
    steps.AwaitPlayersTurn();
    steps.GiveCommand({CommandGroup::kSystem, kLoad});
    visit.Keep("shell_load_slots");
    steps.RightClick();
    steps.AwaitPlayersTurn();
    steps.GiveCommand({CommandGroup::kSystem, kSettings});
    visit.Keep("shell_settings");
    steps.RightClick();
    // The answer must be waiting before the close is requested, because closing asks for
    // confirmation in a dialog box.
    visit.input.Then([&] { visit.host.dialogs.answers.push_back(platform::BoxAnswer::kOk); }).RequestClose();
    visit.Keep("shell_logo");
    visit.input.Click({1, 1});
    return RunGame();
}

int OpenWideGame(Visit& visit) {
    visit.Keep("shell_window_size");
    // The wide desktop asks for a window size before the opening menu, so this click comes first.
    visit.steps.ClickMenuRow(1);
    BeginNewGame(visit, "800x592");
    return visit.RunGame();
}

int OpenLowGame(Visit& visit) {
    BeginNewGame(visit, "640x400");
    return visit.RunGame();
}

int OpenMusicRoom(Visit& visit) {
    visit.steps.ClickMenuRow(kMusicRoom);
    visit.Keep("music_room");
    return visit.RunGame();
}

const GallerySubject kShell("screens_shell", [](const Gallery& gallery) {
    VisitGame(gallery, kUsualDesktop, OpenNewGame);
    VisitGame(gallery, kWideDesktop, OpenWideGame);
    VisitGame(gallery, kLowDesktop, OpenLowGame);
    VisitGame(gallery, kUsualDesktop, OpenMusicRoom);
});

}  // namespace
}  // namespace tessaral::tools
