/*
 * Plays through visits to the music room by queued button presses, with checks in between on the
 * current piece and on the screen. Button places are given relative to the play area and converted
 * to screen positions, which lets the same presses work on the wide screen. The queued steps run
 * once RunMusicRoom is called, and the last press of each visit is the leave button that lets it
 * return.
 */
#include "ui/music_room/music_room.h"

#include "core/records/game_state.h"
#include "core/state/preferences.h"
#include "framework/files/game_files.h"
#include "tests/support/ui/screen_test.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

using namespace std::chrono_literals;

constexpr Point kLeave{430, 125};
constexpr Point kStop{390, 220};
constexpr Point kPlay{430, 220};
constexpr Point kNext{385, 190};
constexpr Point kPrevious{350, 190};

class MusicRoom : public ScreenTest {
protected:
    explicit MusicRoom(Point surface = kUsualScreen) : ScreenTest(surface) { OpenCdAudioDevice(); }

    static platform::Point OnScreen(Point point) { return {GetPlayArea().x + point.x, GetPlayArea().y + point.y}; }
    void Press(Point button) { input.Click(OnScreen(button)); }
    // Queues the check, so it sees the music as it is after the presses queued before it.
    void ExpectPiece(std::optional<MusicPiece> piece) {
        input.Then([piece] { EXPECT_EQ(GetCurrentMusic(), piece); });
    }
};

TEST_F(MusicRoom, GoesRoundTheProgrammeInBothDirections) {
    Bytes first_entry;
    input.Then([&] {
        SaveFrame("music_room");
        first_entry = ScreenPixels();
    });
    // Going back from the first entry wraps round to the last, kCourt. Two steps forward then pass
    // the first and reach the second, kSpring.
    Press(kPrevious);
    Press(kPlay);
    ExpectPiece(MusicPiece::kCourt);
    input.Then([&] { EXPECT_NE(ScreenPixels(), first_entry); });
    for (const Point button : {kNext, kNext, kPlay}) Press(button);
    ExpectPiece(MusicPiece::kSpring);
    Press(kPrevious);
    input.Then([&] { EXPECT_EQ(ScreenPixels(), first_entry); });
    Press(kLeave);
    RunMusicRoom();
}

TEST_F(MusicRoom, PlaysAPieceOnceAndLeavesWithTheMenusMusic) {
    ClearOptionFlag(Option::kMusic);
    // Pressed on one button and released on another, the mouse sets off neither, so nothing plays.
    input.Drag(OnScreen(kStop), OnScreen(kPlay));
    ExpectPiece(std::nullopt);
    Press(kPlay);
    // Each start adds an entry to the host's list. A single entry after 200 seconds shows that the
    // piece is not repeated; pressing play again makes two.
    input.Linger(200s).Then([&] { EXPECT_EQ(host.audio.music.size(), 1U); });
    Press(kPlay);
    input.Then([&] { EXPECT_EQ(host.audio.music.size(), 2U); });
    Press(kStop);
    ExpectPiece(std::nullopt);
    Press(kPlay);
    Press(kLeave);
    RunMusicRoom();
    // Leaving replaces the chosen piece with kCourt, and the music option is on although it was
    // cleared before the visit.
    EXPECT_EQ(GetCurrentMusic(), MusicPiece::kCourt);
    EXPECT_TRUE(TestOptionFlag(Option::kMusic));
}

class WideMusicRoom : public MusicRoom {
protected:
    WideMusicRoom() : MusicRoom(kWideScreen) {}
};

TEST_F(WideMusicRoom, OpensWithItsPicturesOrWithout) {
    input.Then([&] { SaveFrame("music_room_wide"); });
    Press(kLeave);
    RunMusicRoom();

    // A single byte cannot hold the room's pictures. The room must still open, and its first
    // entry, kOverture, must still play.
    ASSERT_TRUE(ReplaceFile("SOUNDGRP.JX", Bytes(1)));
    Press(kPlay);
    ExpectPiece(MusicPiece::kOverture);
    Press(kLeave);
    RunMusicRoom();
}

}  // namespace
}  // namespace tessaral
