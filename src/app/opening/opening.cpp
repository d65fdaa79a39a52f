/*
 * Shows the opening menu again and again until a new game is set up or a saved one is loaded. A
 * new game passes through the scenario, the rulers and the settings, and backing out of any of
 * them leads back to the menu. NewGameStep wraps this in music and fades, and drops the flag that
 * sends the main loop here.
 */
#include "app/opening/opening.h"

#include "app/opening/new_game.h"
#include "app/opening/ruler_screen.h"
#include "calendar/editor/officer_editor.h"
#include "core/files/scenarios.h"
#include "core/records/game_state.h"
#include "core/state/preferences.h"
#include "framework/text/big5.h"
#include "messages/calendar/editor.h"
#include "messages/opening.h"
#include "messages/scenario_titles.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/save_menu.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/drawing/caption_bar.h"
#include "ui/main_screen/main_screen.h"
#include "ui/map/map_view.h"
#include "ui/music_room/music_room.h"
#include "ui/screen/help_topics.h"
#include "ui/screen/palettes.h"

namespace tessaral {
namespace {

std::optional<int> ShowOpeningMenu() {
    // RunOpeningMenu switches on the chosen row, so the order here must match its constants.
    const std::string rows[] = {FormatMessage(msg::kMenuNewGame), FormatMessage(msg::kMenuLoadGame),
                                FormatMessage(msg::kMenuRegisterOfficers), std::string("音樂模式"_big5)};
    return ShowListMenu(rows, {.cancellable = false});
}

std::string GetScenarioTitle(int index) { return FormatMessage(msg::kScenarioTitles[index]); }

/// 1 to 7.
std::optional<int> ChooseScenario() {
    const HelpContextScope help(help_topic::kScenarioChoice);
    const std::optional<int> row = ShowListMenuFromCallback(kScenarioCount, GetScenarioTitle);
    // Rows count from 0 and scenarios from 1: row 2 is scenario 3. StartNewGame takes the 1 off
    // again to find the title.
    return row ? std::optional(*row + 1) : std::nullopt;
}

void ReadRegisteredOfficers() {
    if (PrepareRegisteredOfficers().ok()) return;
    // With the flag cleared, PlaceRegisteredOfficers does nothing, and the game can go on without
    // these officers.
    ClearStateFlag(StateFlag::kRegisteredOfficers);
    ShowOkMessage(FormatMessage(msg::kRegisteredOfficersUnreadable));
}

bool OpenScenario(int scenario) {
    // A scenario that fails to load ends the attempt here, before the window data and the officers
    // are read.
    if (const FileResult result = LoadScenario(scenario); !result.ok()) {
        ShowErrorBox(result.Describe());
        return false;
    }
    LoadMainWindowData();
    ReadRegisteredOfficers();
    return true;
}

bool ChooseStartSettings() {
    const HelpContextScope help(help_topic::kStartSettings);
    return RunSettingsDialog(SettingsOccasion::kNewGame);
}

/// False when the player backs out.
bool StartNewGame() {
    const std::optional<int> scenario = ChooseScenario();
    if (!scenario || !OpenScenario(*scenario)) return false;
    PlayerChoice choice;
    // The settings are asked for only after the rulers are accepted. Until both are, SetUpNewGame
    // has not run, so the founded forces exist only as far as PlayerChoice has recorded them.
    if (!RunRulerChoice(choice, GetScenarioTitle(*scenario - 1)) || !ChooseStartSettings()) return false;

    // The set-up and the first painting happen behind a black screen; the fade below reveals the
    // finished view.
    FadeToBlack();
    SetUpNewGame(choice.NewForces());
    PaintMainViewBackground();
    FadeToSeasonPalette();
    ShowTimedMessage("現在開始進入Tessaral時代。"_big5);
    SetOptionFlag(Option::kNewGame);
    return true;
}

bool ResumeSavedGame() {
    if (!LoadGameCommand()) return false;
    LoadMainWindowData();
    return true;
}

void RegisterOfficers() {
    // A scenario that was opened and then abandoned may have left a different year.
    SetYear(kOpeningYear);
    RunOfficerEditor();
}

void ListenToMusic() {
    const HelpContextScope help(help_topic::kMusicRoom);
    RunMusicRoom();
}

void RunOpeningMenu() {
    for (bool begun = false; !begun;) {
        // An empty answer becomes -1, which matches no case, so the menu simply comes up again.
        // The editor and the music room also leave `begun` false and return here.
        switch (ShowOpeningMenu().value_or(-1)) {
            case kNewGame: begun = StartNewGame(); break;
            case kLoadGame: begun = ResumeSavedGame(); break;
            case kOfficerEditor: RegisterOfficers(); break;
            case kMusicRoom: ListenToMusic(); break;
            default: break;
        }
    }
}

}  // namespace

void NewGameStep() {
    const HelpContextScope help(help_topic::kOpening);
    PlayMusic(MusicPiece::kCourt);
    FadeToBlack();
    PaintMainViewBackground();
    FadeToSeasonPalette();
    // Not before the fade: a complaint about the file would wait unseen on a black screen.
    ReadRegisteredOfficers();

    // Returns only when a game is ready to be played.
    RunOpeningMenu();
    FadeToBlack();
    // The map view is left as it is when a month is to be resumed.
    if (!TestOptionFlag(Option::kResumeMonth)) ResetMapView();
    // If this stayed set, RunMainLoopOnce would open the menu again on its next pass.
    ClearStateFlag(StateFlag::kReturnToOpening);
}

}  // namespace tessaral
