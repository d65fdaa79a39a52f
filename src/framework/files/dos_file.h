// An open file of the game folder. It closes itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/base/bytes.h"

namespace tessaral {

enum class FileAccess {
    kRead,
    kReadWrite,  ///< An existing file.
    kCreate,     ///< A new, empty file in the place of any existing one.
};

enum class SeekOrigin { kStart, kCurrent, kEnd };

class DosFile {
public:
    /// The name may carry a drive letter ("A:GRAPH.JX"); every drive is the game folder.
    bool Open(std::string_view name, FileAccess access);
    void Close() { stream_.reset(); }
    bool IsOpen() const { return stream_ != nullptr; }

    /// Each returns the number of bytes moved: 0 on any error, and fewer than asked at the end of the file.
    std::size_t Read(MutableByteSpan buffer);
    std::size_t Write(ByteSpan bytes);
    std::size_t ReadAt(std::size_t offset, MutableByteSpan buffer);
    std::size_t WriteAt(std::size_t offset, ByteSpan bytes);

    /// The new position.
    std::optional<std::size_t> Seek(std::int64_t offset, SeekOrigin origin);
    /// Leaves the position where it is.
    std::optional<std::size_t> Size();

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    std::unique_ptr<std::FILE, Closer> stream_;
};

}  // namespace tessaral
