// Plays the movies that the build made through the game's own reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/movie_file.h"
#include "tests/support/built_game.h"

namespace tessaral::platform {
namespace {

// Counts the values of both channels together, so a quarter of it is 250 ms of sound.
constexpr std::size_t kSamplesPerSecond = std::size_t{kSampleRate} * kStereo;

// Mean power against full scale: a root mean square of about 3277, a tenth of 32768, gives -20.
// Pure silence gives minus infinity, and an empty span would divide zero by zero, so the length
// has to be checked first.
double Decibels(std::span<const std::int16_t> samples) {
    double power = 0;
    for (const double sample : samples) power += sample * sample;
    return 10 * std::log10(power / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

void CheckMovie(const std::string& name, int seconds) {
    const auto movie = MovieFile::Open(BuiltGameFolder() + '/' + name);
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->Length(), std::chrono::seconds(seconds));
    EXPECT_EQ(movie->Picture().size.width, 640);
    EXPECT_EQ(movie->Picture().size.height, 400);

    const std::span<const std::int16_t> sound = movie->Sound();
    // Has to stop here on a short track, because first() below needs that many samples to exist.
    ASSERT_EQ(sound.size(), seconds * kSamplesPerSecond);
    EXPECT_NEAR(Decibels(sound), -20, 3);
    EXPECT_GT(Decibels(sound.first(kSamplesPerSecond / 4)), -40) << "silent at the start";
    EXPECT_LT(*std::max_element(sound.begin(), sound.end()), 32767) << "clipped";

    // Keeps the picture of each second, so one that comes back later fails just like one that
    // stands still. A movie of 15 seconds gives 14 pictures, from second 1 to second 14.
    std::set<std::vector<Argb>> pictures;
    for (int second = 1; second < seconds; ++second) {
        ASSERT_TRUE(movie->AdvanceTo(std::chrono::seconds(second)));
        EXPECT_TRUE(pictures.insert(movie->Picture().pixels).second) << "nothing has moved at second " << second;
    }
}

TEST(BuiltMovies, TheOpeningPlaysWithItsMusic) { CheckMovie("OPEN.AVI", 15); }
TEST(BuiltMovies, TheEndingPlaysWithItsMusic) { CheckMovie("END.AVI", 20); }

}  // namespace
}  // namespace tessaral::platform
