/*
 * Runs the file layers against a real folder that the fixture provides, from plain DOS-style files
 * up to archives and the swap file. Most tests put a file in place with ReplaceFile, work on it
 * through the class in question, and read it again by another route to see what reached the disk.
 * Failures are provoked by short files, wrong sizes and folders that stand in the way.
 */
#include <filesystem>

#include "framework/files/file_object.h"
#include "framework/files/game_files.h"
#include "framework/files/indexed_archive.h"
#include "framework/files/swap_file.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

class Files : public HeadlessTest {
protected:
    /// Nothing can be created where a folder that is not empty has the name.
    void Obstruct(const std::string& name) {
        // The inner folder x keeps the outer one from being empty, so it can't simply be replaced
        // by a file.
        std::filesystem::create_directories(game_folder.Path() + "/" + name + "/x");
    }
};

TEST_F(Files, AFailedSeekOrAClosedFileMovesNothing) {
    DosFile file;
    Bytes buffer(2);
    ASSERT_TRUE(file.Open("A:TEST.JX", FileAccess::kCreate));
    EXPECT_EQ(file.Write(Bytes{1, 2, 3, 4}), 4U);
    EXPECT_EQ(file.ReadAt(1, buffer), 2U);
    EXPECT_EQ(file.Size(), 4U);
    // ReadAt moves the position, here to 1 + 2 = 3, while Size leaves it alone.
    EXPECT_EQ(file.Seek(0, SeekOrigin::kCurrent), 3U);
    EXPECT_EQ(file.WriteAt(static_cast<std::size_t>(-5), buffer), 0U);

    file.Close();
    file.Close();
    EXPECT_EQ(file.ReadAt(0, buffer), 0U);
    // Another drive letter leads to the same file. The contents also prove that the failed write
    // changed nothing.
    EXPECT_EQ(ReadWholeFile("C:TEST.JX"), (Bytes{1, 2, 3, 4}));
}

TEST_F(Files, AFailedReplacementKeepsTheOldContents) {
    EXPECT_FALSE(GameFileExists("A:SAVE.JX"));
    ASSERT_TRUE(ReplaceFile("A:SAVE.JX", Bytes{1, 2, 3}));
    ASSERT_TRUE(ReplaceFile("A:SAVE.JX", Bytes{4}));
    EXPECT_FALSE(GameFileExists("A:SAVE.JX.NEW"));

    // The new contents are first written under the added ending NEW. With that name blocked, the
    // old file isn't touched.
    Obstruct("SAVE.JX.NEW");
    EXPECT_FALSE(ReplaceFile("A:SAVE.JX", Bytes{5}));
    EXPECT_EQ(ReadWholeFile("A:SAVE.JX"), Bytes{4});
}

TEST_F(Files, AMissingOrShortDataFileIsNamed) {
    ReplaceFile("A:SHORT.JX", Bytes{1, 2, 3});
    EXPECT_EQ(LoadDataRange("A:SHORT.JX", 1, 2), (Bytes{2, 3}));

    std::string named;
    SetDataFileFailureHandler([&named](std::string_view name) { named += std::string(name) + ' '; });
    // Two bytes from offset 2 would need four, and the file has three.
    EXPECT_THROW(LoadDataRange("A:SHORT.JX", 2, 2), DataFileError);
    EXPECT_THROW(LoadDataFile("A:SHORT.JX", 4), DataFileError);
    EXPECT_THROW(LoadDataFile("A:NONE.JX"), DataFileError);
    // The handler refers to the local string, so it is taken out before the string goes away.
    SetDataFileFailureHandler(nullptr);
    // The handler gets the name without its drive, once for each failure.
    EXPECT_EQ(named, "SHORT.JX SHORT.JX NONE.JX ");
}

TEST_F(Files, OnlyACopyInMemoryKeepsWritesFromTheDisk) {
    for (const FileStorage storage : {FileStorage::kKeptOpen, FileStorage::kOpenedPerAccess, FileStorage::kInMemory}) {
        ReplaceFile("A:TEST.JX", Bytes{1, 2, 3});
        FileObject file;
        Bytes buffer(3);
        ASSERT_TRUE(file.Open("A:TEST.JX", storage, FileAccess::kReadWrite));
        EXPECT_EQ(file.WriteAt(2, Bytes{9}), 1U);
        EXPECT_EQ(file.ReadAt(1, buffer), 2U);
        // Two bytes are left from offset 1, so the third byte of the buffer keeps its zero.
        EXPECT_EQ(buffer, (Bytes{2, 9, 0}));
        // The file object is still open here, so a write that goes to the disk must be visible
        // without closing.
        EXPECT_EQ(LoadDataFile("A:TEST.JX").back(), storage == FileStorage::kInMemory ? 3 : 9);
    }
}

TEST_F(Files, AnIndexedArchiveGivesWholeEntriesOrNothing) {
    // The third entry claims more bytes than the file has.
    const Bytes file{3, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 9, 0, 'a', 'b', 'c'};
    ReplaceFile("A:ARC.JX", file);
    IndexedArchive archive;
    ASSERT_TRUE(archive.Open("A:ARC.JX"));
    EXPECT_EQ(archive.ReadEntry(0), Bytes{'c'});
    EXPECT_EQ(archive.ReadEntry(1), (Bytes{'a', 'b'}));
    EXPECT_FALSE(archive.ReadEntry(2));
    EXPECT_FALSE(archive.ReadEntry(3));
    Bytes too_small(1);
    EXPECT_EQ(archive.ReadEntry(1, too_small), 0U);

    // One byte less than the table needs, so opening already fails.
    ReplaceFile("A:ARC.JX", Slice(file, 0, 19));
    EXPECT_FALSE(archive.Open("A:ARC.JX"));
}

TEST_F(Files, TheSwapFileIsMadeAnewOnlyForAWrongSize) {
    SwapFile swap;
    EXPECT_FALSE(swap.Open(kSwapFileSize + 1));
    for (const std::size_t size : {kSwapFileSize - 1, kSwapFileSize}) {
        ReplaceFile("A:SWAPFILE.JX", Bytes(size, 1));
        ASSERT_TRUE(swap.Open());
        // A file one byte short is replaced by zeros, while one of the right size keeps its ones.
        EXPECT_TRUE(LoadDataFile("A:SWAPFILE.JX") == Bytes(kSwapFileSize, size == kSwapFileSize ? 1 : 0));
    }
}

TEST_F(Files, SwapAreasWorkWithoutTheFileAndStayApart) {
    Obstruct("SWAPFILE.JX");
    SwapFile swap;
    ASSERT_TRUE(swap.Open());
    const SwapArea small = swap.Reserve(2).value();
    const SwapArea rest = swap.Reserve(kSwapFileSize - 2).value();
    // The two areas already take up the whole size.
    EXPECT_FALSE(swap.Reserve(1));

    // The area has two bytes, so from offset 1 there is room for the 7 alone. Reading the other
    // area then shows that 8 didn't spill over.
    EXPECT_EQ(swap.Write(small, 1, Bytes{7, 8, 9}), 1U);
    Bytes buffer(3, 1);
    EXPECT_EQ(swap.Read(small, 0, buffer), 2U);
    EXPECT_EQ(buffer, (Bytes{0, 7, 1}));
    swap.Read(rest, 0, buffer);
    EXPECT_EQ(buffer, Bytes(3, 0));
}

}  // namespace
}  // namespace tessaral
