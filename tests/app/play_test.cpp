/*
 * Plays the whole program from the opening menu by script. Clicks and checks are queued on `input`
 * and carried out in order during RunGame, so a check sees the game as the steps before it left
 * it, and captured locals must last until RunGame returns. Files stay between two runs in one
 * test, which lets a second run load what the first one saved.
 */
#include <gmock/gmock.h>

#include "app/opening/ruler_screen.h"
#include "core/files/saved_games.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/turn.h"
#include "core/rules/queries.h"
#include "framework/files/game_files.h"
#include "framework/text/big5.h"
#include "tests/support/app/game_test.h"
#include "tests/support/core/test_world.h"
#include "ui/main_screen/main_screen.h"
#include "ui/tables/table_window.h"

namespace tessaral {
namespace {

constexpr ForceId kPlayer{1};

class Play : public GameTest {
protected:
    void ChooseEnding(EndRow row) {
        GiveCommand({CommandGroup::kSystem, kEnd});
        ClickMenuRow(row);
    }
};

class PlayOnDesktop : public Play, public testing::WithParamInterface<Point> {};

TEST_P(PlayOnDesktop, ANewGameIsRestedSavedLeftAndResumed) {
    const std::string size = '_' + std::to_string(GetParam().y);
    // On the wide screen a menu of sizes comes before the opening menu, on each start of the
    // program, so both runs call this.
    const auto start = [&] {
        if (GetParam() != kWideScreen) return;
        Look("size_menu");
        ClickMenuRow(1);
    };
    SetDesktop(GetParam());

    start();
    Look("opening" + size);
    ClickMenuRow(kNewGame);
    Look("scenarios" + size);
    ClickMenuRow(0);
    ClickForce(kPlayer);
    Look("rulers" + size);
    ClickControl(kAcceptRulersButton);
    Look("settings" + size);
    ClickControl(kAcceptSettingsButton);
    AwaitPlayersTurn();
    // A new game begins in month 2; the rest that follows makes it month 3, which the save slot
    // must show.
    input.Then([] { EXPECT_EQ(GetMonth(), 2); });
    Rest();
    Look("main" + size);
    SaveGame(3);
    GameRecords saved;
    // Copied right after saving, for comparison with what the second run loads.
    input.Then([&] { saved = Game(); });
    ChooseEnding(kQuit);
    ClickButton("可"_big5);
    ClickButton("確認"_big5);
    ClickLogo();
    // The second half needs the saved game, so a failed first run ends the test here.
    ASSERT_EQ(RunGame(), kExitSuccess);

    const SaveSlotDescriptor slot = ReadSaveSlotDescriptors()[3];
    EXPECT_EQ(slot.month, 3);
    EXPECT_EQ(slot.ruler_name, GetForceName(kPlayer));

    start();
    ClickMenuRow(kLoadGame);
    ClickMenuRow(0);  // Empty: the list comes back.
    Look("slots" + size);
    ClickMenuRow(3);
    Look("load_question" + size);
    ClickButton("可"_big5);
    input.Then([&] {
        EXPECT_TRUE(IsCommandPanelShown());
        EXPECT_EQ(CurrentForce(), kPlayer);
        EXPECT_EQ(Game().state, saved.state);
        EXPECT_EQ(Game().calendar, saved.calendar);
        EXPECT_EQ(Game().forces, saved.forces);
    });
    CloseWindow();
    EXPECT_EQ(RunGame(), kExitSuccess);
    // A check inside a step counts only if the step was reached. Steps left over would mean that
    // the run ended too early.
    EXPECT_TRUE(input.IsScriptDone());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayOnDesktop, testing::Values(Point{640, 410}, kUsualScreen, kWideScreen));

TEST_F(Play, LoadingGoesBackToTheSavedTurnAndADamagedSlotChangesNothing) {
    BeginNewGame(1, {kPlayer});
    // Both slots hold month 2. The rest then moves the game to month 3, so the month tells whether
    // a load took place.
    SaveGame(0);
    SaveGame(9);
    Rest();
    input.Then([] {
        Bytes file = *ReadWholeFile("SAVEDATA.JX");
        // Spoils the end of the file, where slot 9 lies, and leaves slot 0 readable. The file must
        // be longer than 30000 bytes.
        std::fill(file.end() - 30000, file.end(), 0x7F);
        ReplaceFile("SAVEDATA.JX", file);
    });
    GiveCommand({CommandGroup::kSystem, kLoad});
    ConfirmSlot(9);
    input.Then([&] {
        EXPECT_THAT(host.dialogs.shown_boxes.at(0).text, testing::HasSubstr("SAVEDATA.JX"));
        // Still month 3: the refused load has left the running game alone.
        EXPECT_EQ(GetMonth(), 3);
    });
    GiveCommand({CommandGroup::kSystem, kLoad});
    ConfirmSlot(0);
    input.Then([] { EXPECT_EQ(GetMonth(), 2); });
    Rest();
    input.Then([] { EXPECT_EQ(GetMonth(), 3); });
    CloseWindow();
    EXPECT_EQ(RunGame(), kExitSuccess);
}

TEST_F(Play, AJanuaryGoesOnWithoutTheStandbyListAndALoadedJanuaryIsNotBegunAgain) {
    const Bytes standby = ReadWholeFile("TAIKI.JX").value();
    RemoveFile("TAIKI.JX");
    BeginNewGame(1, {kPlayer});
    input.Then([] {
        // Sets the last month of the year before the first standby officer is due, so the next
        // rest leads into the January of his debut. The debut year is stored as a distance from
        // kStoredYearBase, and the season has to agree with the month.
        SetYear(GetStandbyDebutYear(0) + kStoredYearBase - 1);
        Game().calendar.month = kMonthsPerYear;
        Game().calendar.season = Season{kSeasonCount - 1};
    });
    Rest();
    GameRecords january;
    input.Then([&] {
        EXPECT_EQ(GetMonth(), 1);
        // The list could not be read, so nobody has come forward and the cursor has not moved.
        EXPECT_EQ(GetStandbyCursor(), 0);
        // The list is back before the game is saved. If loading began January again, officers
        // would now appear and move the cursor, which the last check would notice.
        ReplaceFile("TAIKI.JX", standby);
    });
    SaveGame(0);
    input.Then([&] { january = Game(); });
    Rest();
    GiveCommand({CommandGroup::kSystem, kLoad});
    ConfirmSlot(0);
    input.Then([&] {
        EXPECT_EQ(Game().calendar, january.calendar);
        EXPECT_EQ(Game().state, january.state);
    });
    Rest();
    input.Then([] {
        EXPECT_EQ(GetMonth(), 2);
        EXPECT_EQ(GetStandbyCursor(), 0);
    });
    CloseWindow();
    EXPECT_EQ(RunGame(), kExitSuccess);
}

TEST_F(Play, RightClicksFoldThePanelAndARestartLeadsToAnotherGame) {
    BeginNewGame(2, {kPlayer});
    RightClick();
    input.Then([] { EXPECT_FALSE(IsCommandPanelShown()); });
    // Unfolds the panel again, as the next command is given through it.
    RightClick();
    GiveCommand({CommandGroup::kRest});
    // Declines the rest, so the turn goes on and the restart can be chosen in it.
    ClickButton("否"_big5);
    ChooseEnding(kRestart);
    BeginNewGame(7, {ForceId{2}});
    input.Then([] {
        EXPECT_EQ(GetYear(), 231);
        EXPECT_EQ(CurrentForce(), ForceId{2});
        // The player of the first game must not be carried over into the second.
        EXPECT_FALSE(IsPlayerForce(kPlayer));
    });
    CloseWindow();
    EXPECT_EQ(RunGame(), kExitSuccess);
}

TEST_F(Play, PlayersWithdrawAndAWatcherTakesOverWithBothButtons) {
    BeginNewGame(7, {ForceId{1}, ForceId{2}});
    ChooseEnding(kWithdraw);
    AwaitPlayersTurn();
    // One of the two players has withdrawn, so the force whose turn it is must be the only one
    // still played.
    input.Then(
        [] { EXPECT_EQ(CollectAllForcesKeyed(ForceFilter::kExisting, IsPlayerForce), ForceList{CurrentForce()}); });
    ChooseEnding(kWatch);
    const auto hold_both = [this](bool down) {
        input.PostButton(platform::Button::kLeft, down);
        input.PostButton(platform::Button::kRight, down);
    };
    // The player cannot be scripted while nothing waits for him.
    bool pressed = false;
    input.on_wait = [&](platform::WaitReason reason) {
        // Acts once, at the first pause with the panel hidden. The exchange stands last so that
        // `pressed` is set only when the other two conditions let the step through.
        if (reason != platform::WaitReason::kPause || IsCommandPanelShown() || std::exchange(pressed, true)) return;
        hold_both(true);
        // The release is a step of its own, so both buttons are still down when the program next
        // looks at them.
        input.Then([&] { hold_both(false); });
        Look("pause_menu");
        ClickMenuRow(0);
        // Marks all forces, so force 3, which nobody played at the start, belongs to a player at
        // the end.
        ClickControl(TableWindow::kMarkAll);
        ClickControl(kOkButtonId);
        AwaitPlayersTurn();
        CloseWindow();
    };
    EXPECT_EQ(RunGame(), kExitSuccess);
    EXPECT_TRUE(IsPlayerForce(ForceId{3}));
}

TEST_F(Play, AMissingRegisterIsReportedWhereItCanBeReadAndABadScenarioIsRefused) {
    RemoveFile("NBDATA.JX");
    RemoveFile("SNDATA.JX");
    // Runs while the message about the register is up: the screen behind it must already be
    // painted.
    input.Then([&] { EXPECT_NE(host.display.frame.ToBitmap().At(5, 5), platform::Opaque(0)); });
    ClickButton("確認"_big5);
    ChooseScenario(1);
    // The message about the register was closed with 確認 and is not in this list, whose first entry
    // is about the scenario file.
    input.Then([&] { EXPECT_THAT(host.dialogs.shown_boxes.at(0).text, testing::HasSubstr("SNDATA.JX")); });
    CloseWindow();
    EXPECT_EQ(RunGame(), kExitSuccess);
}

TEST_F(Play, ReturnsFromTheMusicRoomToTheOpeningMenu) {
    constexpr Point kLeaveButton{430, 165};
    Bytes menu;
    input.Then([&] { menu = ScreenPixels(); });
    ClickMenuRow(kMusicRoom);
    // Shows that the room did open; otherwise the comparison after leaving would hold even if
    // neither click had done anything.
    input.Then([&] { EXPECT_NE(ScreenPixels(), menu); });
    ClickInWindow(kLeaveButton);
    input.Then([&] { EXPECT_EQ(ScreenPixels(), menu); });
    CloseWindow();
    EXPECT_EQ(RunGame(), kExitSuccess);
}

}  // namespace
}  // namespace tessaral
