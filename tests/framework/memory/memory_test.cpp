/*
 * Checks that a memory block clips writes and reads to its size, and that the out-of-memory
 * handler throws once its callback is used up.
 */
#include <gtest/gtest.h>

#include <new>

#include "framework/memory/mem_block.h"
#include "framework/memory/out_of_memory.h"

namespace tessaral {
namespace {

TEST(MemBlock, AccessStopsAtItsEnd) {
    MemBlock block;
    Bytes buffer(100, 7);
    EXPECT_EQ(block.Write(0, buffer), 0U);

    ASSERT_TRUE(block.Allocate(50));
    // Only bytes 40 to 49 are left in the block, so 10 of the 100 are written.
    EXPECT_EQ(block.Write(40, buffer), 10U);
    EXPECT_EQ(block.Read(60, buffer), 0U);
    EXPECT_FALSE(block.Allocate(500));
    EXPECT_EQ(block.Data().back(), 7);
}

TEST(OutOfMemory, TheAllocationFailsOnceNoCallbackCanHelp) {
    int calls = 0;
    SetOutOfMemoryCallback([&calls] { ++calls; });
    OutOfMemoryHandler();
    EXPECT_THROW(OutOfMemoryHandler(), std::bad_alloc);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tessaral
