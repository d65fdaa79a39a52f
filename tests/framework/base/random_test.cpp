/*
 * Fixes the exact numbers that follow from a seed, since shuffles and chances depend on them, and
 * checks that sorting is stable and tells whether it moved anything.
 */
#include "framework/base/random.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/base/sort.h"

namespace tessaral {
namespace {

using testing::ElementsAre;

TEST(Random, ASeedFixesTheSequence) {
    SetRandomSeed(1);
    EXPECT_EQ(NextRandom(), 16838);
    // The second draw is 5758, and its remainder by 1000 is 758.
    EXPECT_EQ(RandomBelow(1000), 758);
}

TEST(Random, OnlyAChoiceOfOneDrawsNothing) {
    SetRandomSeed(7);
    EXPECT_EQ(RandomBelow(0) + RandomBelow(1), 0);
    EXPECT_EQ(GetRandomSeed(), 7U);
    // A chance of zero still draws, so the sequence moves on.
    EXPECT_FALSE(ChancePercent(0));
    EXPECT_NE(GetRandomSeed(), 7U);
}

TEST(Random, ShuffleExchangesTheDrawnPairs) {
    SetRandomSeed(1);  // Draws 3, 3, 3, 0.
    std::vector<int> list{0, 1, 2, 3, 4};
    // Two exchanges take two draws each: 3 with 3 changes nothing, then 3 with 0.
    ShuffleWords(list, 2);
    EXPECT_THAT(list, ElementsAre(3, 1, 2, 0, 4));
}

TEST(Sort, EqualKeysKeepTheirOrderEitherWay) {
    std::vector<std::string> words{"bb", "a", "cc", "d"};
    const auto length = [](const std::string& word) { return word.size(); };
    EXPECT_TRUE(SortByKey(words, SortOrder::kDescending, length));
    EXPECT_THAT(words, ElementsAre("bb", "cc", "a", "d"));
    EXPECT_TRUE(SortByKey(words, SortOrder::kAscending, length));
    EXPECT_THAT(words, ElementsAre("a", "d", "bb", "cc"));
    EXPECT_FALSE(SortByKey(words, SortOrder::kAscending, length));
}

}  // namespace
}  // namespace tessaral
