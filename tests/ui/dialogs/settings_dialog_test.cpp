/*
 * Plays scripted clicks in the settings dialog and in the dialog of fictional switches that it
 * opens, then reads the stored settings back. Steps are queued before the blocking call, and those
 * queued with Then look at the state while a dialog is still up. The tests tell apart what takes
 * effect at once, what waits for acceptance and what a cancel brings back.
 */
#include "ui/dialogs/settings_dialog.h"

#include "core/records/game_state.h"
#include "core/state/preferences.h"
#include "framework/text/big5.h"
#include "tests/support/ui/screen_test.h"

namespace tessaral {
namespace {

using Settings = ScreenTest;

constexpr int kAccept = 1000;
constexpr int kCancel = 1001;
constexpr int kMusicOff = 110;
constexpr int kSoundOff = 112;
constexpr int kHistoricalBlood = 100;
// The same number as kMusicOff, but in the dialog of switches. A control number counts in the
// dialog that is in front when the step runs.
constexpr int kHistoricalTreasures = 110;

TEST_F(Settings, AcceptingStoresEveryRow) {
    // Set beforehand so that the third button has a flag to clear.
    SetStateFlag(StateFlag::kRegisteredOfficers);
    // The first two captions belong to the same row, and the later click wins.
    for (const auto caption : {"高級"_big5, "中級"_big5, "不登場"_big5, "觀看"_big5, "５"_big5}) ClickButton(caption);
    ClickControl(kAccept);
    EXPECT_TRUE(RunSettingsDialog(SettingsOccasion::kNewGame));
    EXPECT_EQ(GetDifficulty(), kDifficultyNormal);
    EXPECT_FALSE(TestStateFlag(StateFlag::kRegisteredOfficers));
    EXPECT_TRUE(TestOptionFlag(Option::kWatchBattles));
    EXPECT_EQ(GetMessageSpeed(), 5);

    const GameSettings before = GetGameSettings();
    input.Then([&] { SaveFrame("settings_in_play"); });
    ClickControl(kAccept);
    EXPECT_TRUE(RunSettingsDialog(SettingsOccasion::kDuringPlay));
    EXPECT_EQ(GetGameSettings(), before);
}

TEST_F(Settings, SoundFollowsAtOnceAndACancelBringsItBack) {
    PlayMusic(MusicPiece::kDirge);
    const GameSettings before = GetGameSettings();
    ClickControl(kMusicOff);
    ClickControl(kSoundOff);
    ClickButton("０"_big5);
    // This runs before the dialog is left, so it proves that both changes act without being
    // accepted.
    input.Then([] { EXPECT_FALSE(GetCurrentMusic() || TestOptionFlag(Option::kSoundEffects)); });
    RightClick();
    EXPECT_FALSE(RunSettingsDialog(SettingsOccasion::kDuringPlay));
    EXPECT_EQ(GetGameSettings(), before);
    EXPECT_EQ(GetCurrentMusic(), MusicPiece::kDirge);
}

TEST_F(Settings, CancellingTheSwitchesUndoesTheModeOnlyWhenItWasJustChosen) {
    ClickButton("虛構"_big5);
    RightClick();
    ClickButton("設定"_big5);  // Disabled again.
    ClickControl(kAccept);
    RunSettingsDialog(SettingsOccasion::kNewGame);
    EXPECT_FALSE(TestOptionFlag(Option::kFictionalMode));

    // Cleared so that the word checked at the end comes from the dialog alone.
    SetFictionWord(Fiction::kNone);
    ClickButton("虛構"_big5);
    ClickControl(kHistoricalBlood);
    input.Then([&] { SaveFrame("fictional_mode"); });
    ClickControl(kAccept);
    ClickButton("設定"_big5);
    ClickControl(kHistoricalTreasures);
    // The mode was accepted on the first visit, so this cancel undoes just the switch changed on
    // the second and leaves the mode on.
    ClickControl(kCancel);
    ClickControl(kAccept);
    RunSettingsDialog(SettingsOccasion::kNewGame);
    EXPECT_TRUE(TestOptionFlag(Option::kFictionalMode));
    // 0xFE is eight bits with the lowest one clear: the accepted change shows, and the cancelled
    // one left no mark.
    EXPECT_EQ(ToNumber(GetFictionWord()), 0xFE);
}

}  // namespace
}  // namespace tessaral
