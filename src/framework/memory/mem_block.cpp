/*
 * Takes zeroed memory from the C heap, where failure comes back as null instead of an exception.
 */
#include "framework/memory/mem_block.h"

#include <algorithm>

namespace tessaral {

bool MemBlock::Allocate(std::size_t size) {
    if (IsAllocated()) return false;
    // At least one byte, because `calloc` may answer a request for none with null.
    memory_.reset(static_cast<std::uint8_t*>(std::calloc(std::max<std::size_t>(size, 1), 1)));
    size_ = size;
    return IsAllocated();
}

void MemBlock::Free() { memory_.reset(); }

}  // namespace tessaral
