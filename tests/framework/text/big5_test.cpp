/*
 * Checks Big5 conversion in both directions, and what comes of characters or cut-off bytes that
 * cannot be converted.
 */
#include "framework/text/big5.h"

#include <gtest/gtest.h>

namespace tessaral {
namespace {

TEST(Big5, LiteralsAndRunTimeConversionAgreeWithTheCodePage) {
    EXPECT_EQ("一a許"_big5,
              "\xA4\x40"
              "a\xB3\x5C");
    EXPECT_EQ(ToBig5("640×480，確認"), "640×480，確認"_big5);
    EXPECT_EQ(ToUtf8("640×480，確認"_big5), "640×480，確認");
}

TEST(Big5, WhatTheCodePageLacksIsRefused) {
    EXPECT_EQ(ToBig5("简"), std::nullopt);
    // Two of the three UTF-8 bytes are left.
    EXPECT_EQ(ToBig5(std::string_view("一").substr(0, 2)), std::nullopt);
    EXPECT_EQ(ToUtf8("一"_big5.substr(0, 1)), "?");
}

}  // namespace
}  // namespace tessaral
