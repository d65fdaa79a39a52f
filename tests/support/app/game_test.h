// The fixture for tests of the whole program, from its start to its exit. Write the player's part, then run it:
//
//     BeginNewGame(1, {ForceId{2}});
//     Rest();
//     input.Then([] { EXPECT_EQ(GetMonth(), 3); });
//     CloseWindow();
//     EXPECT_EQ(RunGame(), kExitSuccess);
#pragma once

#include "app/game.h"
#include "app/opening/opening.h"
#include "app/shell/exits.h"
#include "core/records/ids.h"
#include "strategy/commands/system_command.h"
#include "tests/support/ui/screen_test.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/main_screen/main_command.h"

namespace tessaral {

class GameTest : public ScreenTest {
protected:
    GameTest();

    /// Gives the desktop this much room for the game's window. From 800 across, the game begins with its size menu.
    void SetDesktop(Point room);
    /// Takes a file out of the test's game folder.
    void RemoveFile(const std::string& name);

    // Steps of the script.

    /// From the opening menu to the ruler screen.
    void ChooseScenario(int scenario);
    void ClickForce(ForceId force);
    /// From the ruler screen, with the settings as they are.
    void AcceptRulersAndSettings();
    /// From the opening menu to the first turn of one of the forces.
    void BeginNewGame(int scenario, const ForceList& players);

    void AwaitPlayersTurn();
    void GiveCommand(MainCommand command);
    /// Up to a player's next turn.
    void Rest();
    void SaveGame(int slot);
    /// With the list of saved games open.
    void ConfirmSlot(int slot);

    /// Through the window's close box, the question and the logo.
    void CloseWindow();
    void ClickLogo();
};

}  // namespace tessaral
