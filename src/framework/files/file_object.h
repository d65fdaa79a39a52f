// A file that is read piece by piece, served from the disk or from a copy in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/base/bytes.h"
#include "framework/files/dos_file.h"
#include "framework/memory/mem_block.h"

namespace tessaral {

enum class FileStorage {
    kKeptOpen,
    kOpenedPerAccess,  ///< A missing file shows only when an access moves no bytes.
    kInMemory,         ///< Loaded whole; writes change the copy only. Kept open instead when it cannot be loaded.
};

class FileObject {
public:
    bool Open(std::string_view name, FileStorage storage = FileStorage::kKeptOpen,
              FileAccess access = FileAccess::kRead);
    void Close();

    const std::string& Name() const { return name_; }
    bool IsInMemory() const { return copy_.IsAllocated(); }
    /// 0 for a file that is not there.
    std::size_t Size();

    /// Both return the number of bytes moved.
    std::size_t ReadAt(std::size_t offset, MutableByteSpan buffer);
    std::size_t WriteAt(std::size_t offset, ByteSpan bytes);

private:
    bool LoadFileWhole();
    template <typename Operation>
    std::size_t OnDisk(Operation operation);

    std::string name_;
    FileAccess access_ = FileAccess::kRead;
    bool opened_per_access_ = false;
    DosFile file_;
    MemBlock copy_;
};

}  // namespace tessaral
