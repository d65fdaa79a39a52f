/*
 * Runs the whole program through RunGame against a fake host and checks its exit status together
 * with what the host recorded: message boxes, movies, window size. Desktop, devices and scripted
 * input have to be set up before the call, because RunGame returns only when the program has left.
 * Tests that need a state from the middle of play pass RunGame a function that builds it.
 */
#include <gmock/gmock.h>

#include <new>

#include "app/ending.h"
#include "app/shell/game_window.h"
#include "core/files/scenarios.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/rules/force_life.h"
#include "core/rules/territory.h"
#include "framework/files/game_files.h"
#include "framework/graphics/surface.h"
#include "tests/support/app/game_test.h"

namespace tessaral {
namespace {

using testing::HasSubstr;

class Shell : public GameTest {
protected:
    std::string LastBox() const { return host.dialogs.shown_boxes.empty() ? "" : host.dialogs.shown_boxes.back().text; }

    static void UnifyUnder(ForceId force) {
        ASSERT_TRUE(LoadScenario(1).ok());
        for (const CityId city : AllCities()) TransferCity(city, force);
        SetStateFlag(StateFlag::kUnified);
    }
};

TEST_F(Shell, SizesTheWindowForTheDesktopAndThePlayersChoice) {
    const struct {
        // Expected heights are multiples of 16: a desktop height of 415 gives 400, 416 stays 416,
        // and 600 with row 1 gives 592.
        Point room;
        std::optional<int> row;
        Point size;
    } cases[] = {
        {{640, 401}, {}, {640, 400}}, {{799, 415}, {}, {640, 400}}, {{640, 416}, {}, {640, 416}},
        {{800, 600}, 0, {640, 480}},  {{800, 600}, 1, {800, 592}},  {{1024, 560}, 1, {800, 560}},
    };
    for (const auto& [room, row, size] : cases) {
        SetDesktop(room);
        if (row) ClickMenuRow(*row);
        EXPECT_EQ(RunGame([] {}), kExitSuccess);
        EXPECT_EQ(GetSurfaceSize(), size);
        EXPECT_EQ(host.display.client_size.height, size.y);
    }
}

TEST_F(Shell, RefusesADisplayThatWillNotDo) {
    // One line more, 401, is accepted by the test above, so this is the largest height refused at
    // this width.
    SetDesktop({640, 400});
    EXPECT_EQ(RunGame(), kExitFailure);
    EXPECT_THAT(LastBox(), HasSubstr("640×480"));

    host.display.metrics.palette_size = 16;
    EXPECT_EQ(RunGame(), kExitFailure);
    EXPECT_THAT(LastBox(), HasSubstr("２５６色"));
}

TEST_F(Shell, WithoutMusicDeviceLeavesByTheLogoWhichNoCloseRequestCutsShort) {
    host.audio.has_music_device = false;
    input.RequestClose();
    ClickLogo();
    EXPECT_EQ(RunGame(), kExitFailure);
    EXPECT_EQ(LastBox(), "無法開啟光碟機。");
}

TEST_F(Shell, TheMenuShowsTheVersionAndAsksBeforeLeaving) {
    // The first exit command is cancelled and play has to go on; the second is confirmed and leads
    // to the logo. Hence two boxes, while the version command accounts for the one dialog.
    host.dialogs.answers = {platform::BoxAnswer::kCancel, platform::BoxAnswer::kOk};
    input.ChooseMenuCommand(kVersionMenuCommand).ChooseMenuCommand(kExitMenuCommand);
    input.Then([] { EXPECT_TRUE(FrontWindow().IsShown()); }).ChooseMenuCommand(kExitMenuCommand);
    Look("logo");
    ClickLogo();
    EXPECT_EQ(RunGame(), kExitSuccess);
    EXPECT_TRUE(input.IsScriptDone());
    EXPECT_EQ(host.dialogs.shown_dialogs.size(), 1);
    EXPECT_EQ(host.dialogs.shown_boxes.size(), 2);
    EXPECT_EQ(host.display.cursors.size(), 8);
}

TEST_F(Shell, APlayersUnificationEndsWithTheMovieAndTheComputersLeadsToTheOpening) {
    Look("ending");
    RightClick();
    RightClick();
    ClickLogo();
    const int status = RunGame([&] {
        UnifyUnder(ForceId{2});
        PlayEnding();
        EXPECT_EQ(GetStateWord(), StateFlag::kReturnToOpening);
        EXPECT_EQ(host.video.movies.size(), 1);

        // Until here the force has no player, so PlayEnding returns after setting the state word.
        // For a player's force it must not return, and the failure below catches it if it does.
        SetForcePlayer(ForceId{2});
        PlayEnding();
        ADD_FAILURE() << "the program goes on";
    });
    EXPECT_EQ(status, kExitSuccess);
    EXPECT_THAT(host.video.movies.back().file, HasSubstr("END.AVI"));
}

TEST_F(Shell, LeavesByTheLogoWhenMemoryRunsOutInPlay) {
    ClickLogo();
    // Calls the installed new handler directly, which gives the same path as a failed allocation
    // without using up memory.
    EXPECT_EQ(RunGame([] { std::get_new_handler()(); }), kExitOutOfMemory);
    EXPECT_TRUE(input.IsScriptDone());
}

TEST_F(Shell, EndsWithTheLastPlayersForce) {
    ClickLogo();
    const int status = RunGame([] {
        ASSERT_TRUE(LoadScenario(1).ok());
        SetForcePlayer(ForceId{2});
        // The eliminated force is the one with the player, so this call has to leave the program
        // instead of returning.
        EliminateForce(ForceId{2});
        ADD_FAILURE() << "the program goes on";
    });
    EXPECT_EQ(status, kExitSuccess);
}

}  // namespace
}  // namespace tessaral
