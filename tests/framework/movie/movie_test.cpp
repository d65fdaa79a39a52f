/*
 * Plays movies on the headless host and compares the simulated time PlayMovie takes with the time
 * its options should give. The fixture lets a file that does not exist pass for a ten-second
 * movie. Its destructor checks after each test that the video was closed again, however the movie
 * ended.
 */
#include "framework/movie/movie.h"

#include "framework/graphics/surface.h"
#include "framework/input/keys.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

using namespace std::chrono_literals;

class MovieTest : public HeadlessTest {
protected:
    MovieTest() { host.video.length_of_missing_files = 10s; }
    ~MovieTest() override { EXPECT_FALSE(host.video.IsOpen()); }

    platform::Time Play(const MovieOptions& options) {
        return TimeOf([&] { PlayMovie("OPEN.AVI", options); });
    }
};

// The movie takes 10 s and the pause 3 s more, so a pause of 30 counts tenths of a second.
TEST_F(MovieTest, PlaysToItsEndAndPauses) { EXPECT_EQ(Play({.skippable = true, .pause = 30}), 13s); }

TEST_F(MovieTest, ThePaletteComesBackAfterIt) {
    InitGraphics();
    const platform::Palette before = host.display.frame.GetPalette();
    Play({});
    EXPECT_EQ(host.display.frame.GetPalette(), before);
}

TEST_F(MovieTest, AKeySkipsItAndStaysQueued) {
    input.After(2s, [this] { input.PostCharacter('x'); });
    EXPECT_EQ(Play({.skippable = true, .pause = 30}), 2s);
    EXPECT_EQ(ReadKeyNoWait(), 'x');
}

TEST_F(MovieTest, ATapEndsALoopingMovie) {
    input.After(25s, [this] { input.PostClick({320, 200}); });
    EXPECT_EQ(Play({.loop = true, .skippable = true}), 25s);
    // The rounds start at 0, 10 and 20 s, so the tap at 25 s falls in the third.
    EXPECT_EQ(host.video.movies.size(), 3U);
}

TEST_F(MovieTest, InputShortensOnlyThePauseOfAnUnskippableOne) {
    // This tap falls inside the movie and is ignored; the key at 11 s falls in the pause, which
    // would have lasted until 13 s.
    input.After(2s, [this] { input.PostClick({320, 200}); });
    input.After(11s, [this] { input.PostCharacter('x'); });
    EXPECT_EQ(Play({.pause = 30}), 11s);
}

TEST_F(MovieTest, AMissingOneIsReportedAndPassedOver) {
    host.video.length_of_missing_files.reset();
    EXPECT_EQ(Play({.pause = 30}), 0s);
    EXPECT_EQ(host.dialogs.shown_boxes.at(0).text, "不能開啟動畫檔案。");
}

}  // namespace
}  // namespace tessaral
