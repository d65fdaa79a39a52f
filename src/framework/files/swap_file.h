// Scratch space of a fixed size, handed out in areas that are never given back. It lives in memory; the file
// SWAPFILE.JX stands ready in case that memory is not to be had.
#pragma once

#include <cstddef>
#include <optional>

#include "framework/base/bytes.h"
#include "framework/files/file_object.h"
#include "framework/memory/mem_block.h"

namespace tessaral {

inline constexpr std::size_t kSwapFileSize = 1'300'000;

struct SwapArea {
    std::size_t start = 0;
    std::size_t size = 0;
};

class SwapFile {
public:
    /// Makes the file anew when it is missing or of the wrong size. False when `limit` is above `kSwapFileSize`, or
    /// when there is neither memory nor file.
    bool Open(std::size_t limit = kSwapFileSize);
    void Close();

    /// Nothing when the space is used up.
    std::optional<SwapArea> Reserve(std::size_t size);

    /// Both move as much as lies inside the area, and return how much that was.
    std::size_t Read(const SwapArea& area, std::size_t offset, MutableByteSpan buffer);
    std::size_t Write(const SwapArea& area, std::size_t offset, ByteSpan bytes);

private:
    MemBlock memory_;
    FileObject file_;
    std::size_t reserved_ = 0;
};

}  // namespace tessaral
