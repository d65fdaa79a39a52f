/*
 * Packs entries with the archive writers and checks the exact bytes, the game's own unpacking, the
 * packed size and the refusal of oversized entries.
 */
#include "tools/data/common/archive_writer.h"

#include <gtest/gtest.h>

#include <random>

#include "framework/files/lz_archive.h"

namespace tessaral::tools {
namespace {

// The fixed seed makes equal calls return equal bytes. With 3 values the bytes are 253 to 255;
// with 256 all can occur.
Bytes Noise(std::size_t size, unsigned values) {
    std::mt19937 random(1);
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(255 - random() % values);
    return bytes;
}

Bytes Repeated(const Bytes& piece, int times) {
    Bytes bytes;
    while (times-- > 0) bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

TEST(ArchiveWriter, IndexedArchiveCountsOffsetsFromItsData) {
    const std::vector<Bytes> entries = {{7, 8}, {}, {9}};
    // A two-byte count of 3, then a four-byte offset and a two-byte size for each entry, low byte
    // first. The offsets 0, 2 and 2 start after this table, and the empty entry shares its offset
    // with the next.
    EXPECT_EQ(WriteIndexedArchive(entries),
              (Bytes{3, 0, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 7, 8, 9}));
}

TEST(ArchiveWriter, TheGameUnpacksWhatWasPacked) {
    const std::vector<Bytes> entries = {
        {}, {1}, Bytes(kMaxArchiveEntrySize, 5), Noise(5000, 256), Noise(5000, 3), Repeated(Noise(20000, 256), 3)};
    const Bytes archive = WriteLzArchive(entries);
    for (int index = 0; index < std::ssize(entries); ++index)
        EXPECT_EQ(ReadLzEntry(archive, index), entries[index]) << index;
}

TEST(ArchiveWriter, RepeatsAndFrequentBytesArePackedTightly) {
    const auto packed_size = [](const Bytes& entry) { return WriteLzArchive({&entry, 1}).size(); };
    // 50,000 bytes that hold only 500 of real content.
    EXPECT_LT(packed_size(Repeated(Noise(500, 256), 100)), 1200U);
    // Two byte values in random order leave few long repeats, so the saving must come from short
    // codes.
    EXPECT_LT(packed_size(Noise(8000, 2)), 2400U);
}

TEST(ArchiveWriter, AnEntryThatTheGameCannotReadIsRefused) {
    const std::vector<Bytes> entries = {Bytes(kMaxArchiveEntrySize + 1)};
    EXPECT_THROW(WriteLzArchive(entries), std::length_error);
    EXPECT_THROW(WriteIndexedArchive(entries), std::length_error);
}

}  // namespace
}  // namespace tessaral::tools
