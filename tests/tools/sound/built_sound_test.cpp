// A test cannot listen, so it measures the files that the build made.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sndfile.hh>

#include "tests/support/built_game.h"
#include "tools/data/sound/effects.h"
#include "tools/data/sound/piece.h"

namespace tessaral::tools::sound {
namespace {

/// The file's first channel.
Samples Decode(const std::string& path) {
    SndfileHandle file(path);
    // The frames come interleaved, so a stereo file needs two samples for each frame, and sample i
    // of its first channel stands at 2 * i.
    Samples frames(file.frames() * file.channels());
    file.read(frames.data(), std::ssize(frames));
    Samples channel(file.frames());
    for (std::size_t i = 0; i < channel.size(); ++i) channel[i] = frames[i * file.channels()];
    return channel;
}

float Peak(Samples::const_iterator first, Samples::const_iterator last) {
    // Both results are dereferenced, so the range must not be empty. A lowest of -0.8 and a
    // highest of 0.5 give a peak of 0.8.
    const auto [lowest, highest] = std::minmax_element(first, last);
    return std::max(-*lowest, *highest);
}

void ExpectWellMade(const Samples& sound, double loudness) {
    constexpr int kOpening = kSampleRate / 10;
    constexpr int kEdge = 4;
    // A fatal failure leaves this function before the iterators below could step past the end of a
    // short or empty sound. The caller still goes on with its own checks.
    ASSERT_GT(std::ssize(sound), kOpening);
    EXPECT_NEAR(Loudness(sound), loudness, 1.5);
    EXPECT_LT(Peak(sound.begin(), sound.end()), 0.99) << "clips";
    EXPECT_GT(Peak(sound.begin(), sound.begin() + kOpening), 0.02) << "starts with silence";
    EXPECT_LT(Peak(sound.begin(), sound.begin() + kEdge), 0.03) << "clicks at the start";
    EXPECT_LT(Peak(sound.end() - kEdge, sound.end()), 0.01) << "clicks at the end";
}

TEST(BuiltSound, EveryTrackHasTheLengthOfItsUseAndLoopsCleanly) {
    for (int track = 2; track <= 21; ++track) {
        SCOPED_TRACE(track);
        const Samples sound =
            Decode(BuiltGameFolder() + (track < 10 ? "/TRACK0" : "/TRACK") + std::to_string(track) + ".OGG");
        ExpectWellMade(sound, kMusicLoudness);
        const bool season = track == 3 || track == 4 || track == 8 || track == 9;
        const bool waited_for = track >= 14 && track <= 16;
        EXPECT_EQ(sound.size() % kSampleRate, 0U);
        // Tracks 14 to 16 must last 5 to 8 seconds, tracks 3, 4, 8 and 9 from 80 to 90, and the
        // rest from 40 to 90.
        EXPECT_GE(Seconds(sound.size()), waited_for ? 5 : season ? 80 : 40);
        EXPECT_LE(Seconds(sound.size()), waited_for ? 8 : 90);
    }
}

TEST(BuiltSound, EveryEffectIsShortAndAsLoudAsTheOthers) {
    int effects = 0;
    for (const auto& file : std::filesystem::directory_iterator(BuiltGameFolder())) {
        if (file.path().extension() != ".wav") continue;
        SCOPED_TRACE(file.path());
        const Samples sound = Decode(file.path());
        ExpectWellMade(sound, kEffectLoudness);
        EXPECT_LE(Seconds(sound.size()), 2);
        ++effects;
    }
    // The loop checks nothing when the folder holds no .wav file, so it is the count that shows
    // when one is lacking.
    EXPECT_EQ(effects, 46);
}

}  // namespace
}  // namespace tessaral::tools::sound
