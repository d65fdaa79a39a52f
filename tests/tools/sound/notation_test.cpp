/*
 * Checks how a line of written notes turns into pitches, starts and lengths in beats, and that
 * faulty lines throw.
 */
#include "tools/data/sound/notation.h"

#include <gtest/gtest.h>

namespace tessaral::tools::sound {
namespace {

TEST(Notation, BracketsShareABeatAndHoldsCrossBars) {
    const Line line = ParseLine("6, (0 (1' 2^)) - - | - 0 - D", 4);
    ASSERT_EQ(line.notes.size(), 4U);
    EXPECT_EQ(SemitonesOfStep(line.notes[0].step), -3);
    EXPECT_EQ(SemitonesOfStep(line.notes[1].step), 12);
    // The bracket fills beat 1 and the inner one its second half, so 2 starts at 1 + 0.5 + 0.25.
    // It lasts 0.25 and three holds, the last one past the bar.
    EXPECT_DOUBLE_EQ(line.notes[2].start, 1.75);
    EXPECT_DOUBLE_EQ(line.notes[2].beats, 3.25);
    EXPECT_EQ(line.notes[2].ornament, Ornament::kSlide);
    EXPECT_EQ(line.notes[3].stroke, 'D');
}

TEST(Notation, SlipsOfThePenAreErrors) {
    for (const char* text : {"1 2 3", "1 2 3 4", "1 2 3 (5 6", ""}) {
        EXPECT_THROW(ParseLine(text, 4), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace tessaral::tools::sound
