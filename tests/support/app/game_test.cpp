/*
 * Turns a player's actions into steps of a script that the test writes first and runs afterwards.
 * The larger steps are made of smaller ones, so they have to be called in the order in which the
 * screens appear: scenario, rulers, settings, then the turns.
 */
#include "tests/support/app/game_test.h"

#include <filesystem>

#include "app/opening/ruler_screen.h"
#include "framework/sound/music.h"
#include "framework/text/big5.h"

namespace tessaral {

// The program opens the device itself.
GameTest::GameTest() { CloseCdAudio(); }

void GameTest::SetDesktop(Point room) { host.display.SetDesktopRoom({room.x, room.y}); }

void GameTest::RemoveFile(const std::string& name) { std::filesystem::remove(game_folder.Path() + '/' + name); }

// Menu rows count from zero, so scenario 1 is row 0 of the second menu.
void GameTest::ChooseScenario(int scenario) {
    ClickMenuRow(kNewGame);
    ClickMenuRow(scenario - 1);
}

// The force buttons have consecutive control numbers, so a force's index is its distance from the
// first button.
void GameTest::ClickForce(ForceId force) { ClickControl(kFirstForceButton + static_cast<int>(force.index())); }

void GameTest::AcceptRulersAndSettings() {
    ClickControl(kAcceptRulersButton);
    ClickControl(kAcceptSettingsButton);
}

void GameTest::BeginNewGame(int scenario, const ForceList& players) {
    ChooseScenario(scenario);
    for (const ForceId force : players) ClickForce(force);
    AcceptRulersAndSettings();
    AwaitPlayersTurn();
}

void GameTest::AwaitPlayersTurn() { steps.AwaitPlayersTurn(); }

void GameTest::GiveCommand(MainCommand command) { steps.GiveCommand(command); }

void GameTest::Rest() {
    GiveCommand({CommandGroup::kRest});
    ClickButton("可"_big5);
    AwaitPlayersTurn();
}

void GameTest::SaveGame(int slot) {
    GiveCommand({CommandGroup::kSystem, kSave});
    ConfirmSlot(slot);
}

void GameTest::ConfirmSlot(int slot) {
    ClickMenuRow(slot);
    ClickButton("可"_big5);
}

void GameTest::CloseWindow() {
    // The answer is added when the script gets this far, not while the script is being written.
    // Otherwise it would already be waiting when the earlier steps run.
    input.Then([this] { host.dialogs.answers.push_back(platform::BoxAnswer::kOk); }).RequestClose();
    ClickLogo();
}

void GameTest::ClickLogo() { input.Click({1, 1}); }

}  // namespace tessaral
