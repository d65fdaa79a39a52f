// A block of memory of a fixed size, addressed by offsets that can never leave it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "framework/base/bytes.h"

namespace tessaral {

class MemBlock {
public:
    /// Takes `size` zeroed bytes. False when the block holds memory already or none is to be had; unlike a failed
    /// `new`, that is for the caller to handle and does not reach the out-of-memory callback.
    bool Allocate(std::size_t size);
    void Free();

    bool IsAllocated() const { return memory_ != nullptr; }
    std::size_t Size() const { return IsAllocated() ? size_ : 0; }

    /// The bytes from `offset` to the end; none when the offset lies beyond it.
    MutableByteSpan Data(std::size_t offset = 0) { return MutableSlice({memory_.get(), Size()}, offset); }
    ByteSpan Data(std::size_t offset = 0) const { return Slice({memory_.get(), Size()}, offset); }

    /// Both copy as much as lies inside the block, and return how much that was.
    std::size_t Read(std::size_t offset, MutableByteSpan buffer) const { return CopyBytes(Data(offset), buffer); }
    std::size_t Write(std::size_t offset, ByteSpan bytes) { return CopyBytes(bytes, Data(offset)); }

private:
    struct Releaser {
        void operator()(std::uint8_t* memory) const { std::free(memory); }
    };

    std::unique_ptr<std::uint8_t, Releaser> memory_;
    std::size_t size_ = 0;
};

}  // namespace tessaral
