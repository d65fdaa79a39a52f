/*
 * Builds tiny archives from strings of bits and checks both what they decode to and which damage
 * is refused. A code is a run of n ones, a zero and n + 1 more bits, added to 2^(n+1) - 2. Codes
 * below 256 are letters, and higher ones copy from code - 256 bytes back.
 */
#include "framework/files/lz_archive.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaral {
namespace {

// Seven ones give a base of 254, and 254 + 2 = 256 means a distance of zero.
const std::string kBackZero = "1111111 0 00000010";
const std::string kBackOne = "1111111 0 00000011";
const std::string kBackTwo = "1111111 0 00000100";

/// An archive of one entry, whose packed data is written out in bits. Code c stands for the letter 'a' + c.
Bytes ArchiveOf(std::size_t size, std::string bits) {
    ByteWriter file;
    file.Fill(kLzHeaderSize);
    for (std::size_t code = 0; code < kLzSymbolCount; ++code) file.WriteU8('a' + code);
    file.WriteU32(0);
    file.WriteU32BigEndian(size);
    // The offset of the packed data. The 4 steps over this field itself, which isn't written yet
    // when the size is taken.
    file.WriteU32BigEndian(file.Size() + 4);
    std::erase(bits, ' ');
    // Filling up with ones can't add a letter by accident, as a code needs a zero to end its run.
    bits.resize((bits.size() + 7) / 8 * 8, '1');
    for (std::size_t at = 0; at < bits.size(); at += 8) file.WriteU8(std::stoi(bits.substr(at, 8), nullptr, 2));
    return file.Take();
}

TEST(LzArchive, DecodesLiteralsAndOverlappingCopies) {
    EXPECT_EQ(ReadLzEntry(ArchiveOf(5, "00 01 1000 1011 110000"), 0), TextToBytes("abcfg"));
    EXPECT_EQ(ReadLzEntry(ArchiveOf(4, "01" + kBackOne + "00"), 0), TextToBytes("bbbb"));
    // The code after a distance is the length less 3: 1000 is code 2, so five bytes are copied,
    // and the copy reads bytes it has just written.
    EXPECT_EQ(ReadLzEntry(ArchiveOf(7, "00 01" + kBackTwo + "1000"), 0), TextToBytes("abababa"));
}

TEST(LzArchive, RefusesDamagedData) {
    EXPECT_FALSE(ReadLzEntry(ArchiveOf(5, "00 01 00 01"), 0)) << "ends early";
    EXPECT_FALSE(ReadLzEntry(ArchiveOf(4, "01" + kBackTwo + "00"), 0)) << "copies from before the start";
    EXPECT_FALSE(ReadLzEntry(ArchiveOf(4, "01" + kBackZero + "00"), 0)) << "copies what is not written yet";
    EXPECT_FALSE(ReadLzEntry(ArchiveOf(3, "01" + kBackOne + "00"), 0)) << "copies past the end";
    EXPECT_FALSE(ReadLzEntry(ArchiveOf(1, std::string(200, '1')), 0)) << "an endless code";
    EXPECT_FALSE(ReadLzEntry(ArchiveOf(1, "00"), 1)) << "no such entry";

    Bytes too_small(1);
    EXPECT_EQ(ReadLzEntry(ArchiveOf(2, "00 01"), 0, too_small), 0U);
}

}  // namespace
}  // namespace tessaral
