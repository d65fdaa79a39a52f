/*
 * Writes numbers of both byte orders and fixed-width text, reads them back in the same order, and
 * checks that a reader remembers a failed read.
 */
#include "framework/base/bytes.h"

#include <gtest/gtest.h>

namespace tessaral {
namespace {

TEST(Bytes, WhatIsWrittenIsReadBack) {
    ByteWriter writer;
    writer.WriteU16(-2);
    writer.WriteU32(0x01020304);
    writer.WriteU32BigEndian(0x01020304);
    // Text fills its width exactly: "ab" gets a zero as third byte, "cde" loses its last letter.
    writer.WriteText("ab", 3);
    writer.WriteText("cde", 2);
    EXPECT_EQ(writer.Data(), (Bytes{0xFE, 0xFF, 4, 3, 2, 1, 1, 2, 3, 4, 'a', 'b', 0, 'c', 'd'}));

    ByteReader reader(writer.Data());
    EXPECT_EQ(reader.ReadS16(), -2);
    EXPECT_EQ(reader.ReadU32(), 0x01020304U);
    EXPECT_EQ(reader.ReadU32BigEndian(), 0x01020304U);
    EXPECT_EQ(reader.ReadText(3), "ab");
    EXPECT_EQ(reader.ReadText(2), "cd");
    EXPECT_TRUE(reader.Ok() && reader.AtEnd());
}

TEST(Bytes, ReadingPastTheEndIsRemembered) {
    const Bytes bytes{1, 2, 3};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.ReadU32(), 0U);
    // Seeking back makes reading work again but doesn't clear the failure, so one Ok() after many
    // reads is enough.
    reader.Seek(0);
    EXPECT_EQ(reader.ReadU8(), 1);
    EXPECT_FALSE(reader.Ok());
}

}  // namespace
}  // namespace tessaral
