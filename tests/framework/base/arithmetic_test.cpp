/*
 * Pins down the integer helpers at the edges of 16 bits: what is cut to a word, what is capped,
 * and what a zero divisor or an empty total gives.
 */
#include "framework/base/arithmetic.h"

#include <gtest/gtest.h>

namespace tessaral {
namespace {

TEST(Arithmetic, MulDivKeepsTheLowWordOfASignedQuotient) {
    EXPECT_EQ(MulDiv(300, 300, 7), 12857);
    EXPECT_EQ(MulDiv(100, 200, 0), 0xFFFF);
    EXPECT_EQ(MulDiv(1000, 1000, 10), 100000 - 65536);
    // The product 0xFFFE0001 is negative as a signed 32-bit number, -131071. Divided by 65535 it
    // truncates to -2, whose low word is 65534.
    EXPECT_EQ(MulDiv(65535, 65535, 65535), 65536 - 2);
    EXPECT_EQ(PercentOf(250, 40), 100);
}

TEST(Arithmetic, CappedOperationsDoNotWrap) {
    EXPECT_EQ(AddClamped(65000, 1000, 65535), 65535);
    EXPECT_EQ(AddClamped(10, 20, 25), 25);
    EXPECT_EQ(SubFloorZero(5, 7), 0);
    EXPECT_EQ(SubFloorZero32(70000, 1), 69999U);
}

TEST(Arithmetic, SharesOfNothingHaveAnAnswer) {
    EXPECT_EQ(RatioPercent(0, 0), 50);
    // The share is of the sum of both values: 1 of 1 + 3.
    EXPECT_EQ(RatioPercent(1, 3), 25);
    EXPECT_EQ(WeightedAverage(10, 0, 20, 0), 0);
    // The weights add up to 90000, more than a word holds: 1800000 / 90000 = 20.
    EXPECT_EQ(WeightedAverage(10, 60000, 40, 30000), 20);
}

TEST(Arithmetic, SquareRootIsExactForEveryWord) {
    for (int value = 0; value <= kMaxU16; ++value) {
        const int root = IntSqrt(value);
        ASSERT_TRUE(root * root <= value && value < (root + 1) * (root + 1)) << value;
    }
}

TEST(Arithmetic, BitFieldsLeaveTheirNeighboursAlone) {
    std::uint16_t word = 0xFFFF;
    // The value is moved to the mask's lowest bit, giving 0x0500.
    SetBits(5, 0x0F00, word);
    EXPECT_EQ(word, 0xF5FF);
    EXPECT_EQ(GetBits(word, 0x0F00), 5);
    EXPECT_EQ(GetBits(word, 0), 0);
}

}  // namespace
}  // namespace tessaral
