/*
 * Plays music and sound effects on the headless host and looks at what its audio device was given
 * and how long it lasted. The fixture lets a missing file pass for a sound of 2.5 s, a length that
 * shows where only whole seconds are used. Tests that need missing files to fail reset that length
 * first.
 */
#include <gmock/gmock.h>

#include "framework/sound/music.h"
#include "framework/sound/sound_effects.h"
#include "framework/timing/waits.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;

class SoundTest : public HeadlessTest {
protected:
    SoundTest() { host.audio.length_of_missing_files = 2500ms; }
};

TEST_F(SoundTest, APieceRepeatsItsWholeSecondsAndASharedTrackGoesOn) {
    EXPECT_TRUE(PlayMusic(MusicPiece::kCampaign, true));
    WaitSteps(60);
    EXPECT_TRUE(PlayMusic(MusicPiece::kBattleJungle, true));
    // A number past the last piece is accepted as well, but leaves the running track alone.
    EXPECT_TRUE(PlayMusic(MusicPiece{kMusicPieceCount}, true));
    // The 180 steps make 3 s in all, so the track has started at 0 s and once more at 2 s.
    WaitSteps(120);
    EXPECT_THAT(host.audio.music, ElementsAre(FieldsAre("TRACK20.OGG", 0s, 2s), FieldsAre("TRACK20.OGG", 2s, 2s)));
    EXPECT_EQ(GetCurrentMusic(), MusicPiece::kCampaign);
}

TEST_F(SoundTest, APieceThatHasRunOutCanBePlayedAgain) {
    for (int round = 0; round < 2; ++round) {
        PlayMusic(MusicPiece::kSpring, true);
        SetMusicRepeat(false);
        const auto wait_for_end = [] {
            // The body can be empty because asking is what lets the simulated time go on.
            while (IsMusicPlaying(true)) {
            }
        };
        EXPECT_EQ(TimeOf(wait_for_end), 2s);
    }
    EXPECT_EQ(host.audio.music.back().file, "TRACK03.OGG");
}

TEST_F(SoundTest, AnEffectStartsAgainAndComesToAnEnd) {
    PlaySoundEffect(SoundEffect::kInvasion, true);
    WaitSteps(60);
    EXPECT_TRUE(PlaySoundEffect(SoundEffect::kInvasion, true));
    while (IsSoundEffectPlaying()) {
    }
    // The effect starts again after 1 s and then plays its full 2.5 s; unlike music it is not cut
    // to whole seconds.
    EXPECT_EQ(input.Now(), 3500ms);
    EXPECT_EQ(host.audio.effects.at(1).file, "MAPWAR.wav");
}

TEST_F(SoundTest, NothingPlaysWhenSwitchedOffUnknownOrMissing) {
    EXPECT_FALSE(PlayMusic(MusicPiece::kSpring, false));
    EXPECT_FALSE(PlaySoundEffect(SoundEffect::kSuccess, false));
    EXPECT_FALSE(PlaySoundEffect(SoundEffect{-1}, true));
    host.audio.length_of_missing_files.reset();
    EXPECT_FALSE(PlayMusic(MusicPiece::kSpring, true));
    EXPECT_FALSE(PlaySoundEffect(SoundEffect::kSuccess, true));
    EXPECT_FALSE(IsMusicPlaying(true) || IsSoundEffectPlaying());
    EXPECT_TRUE(host.audio.music.empty() && host.audio.effects.empty());
}

TEST_F(SoundTest, TheBuiltGameHasEveryPieceAndEveryEffect) {
    UseBuiltGame();
    host.audio.length_of_missing_files.reset();
    for (int piece = 0; piece < kMusicPieceCount; ++piece) EXPECT_TRUE(PlayMusic(MusicPiece{piece}, true)) << piece;
    for (int effect = 0; effect < kSoundEffectCount; ++effect) {
        EXPECT_TRUE(PlaySoundEffect(SoundEffect{effect}, true)) << effect;
    }
}

}  // namespace
}  // namespace tessaral
