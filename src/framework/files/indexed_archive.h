// An archive of stored entries. Little-endian: a 16-bit count; for each entry a 32-bit offset, counted from the end
// of this directory, and a 16-bit size; then the data.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/base/bytes.h"
#include "framework/files/file_object.h"

namespace tessaral {

class IndexedArchive {
public:
    /// False when the file is missing or its directory is cut short.
    bool Open(std::string_view name, FileStorage storage = FileStorage::kKeptOpen);
    void Close();

    int EntryCount() const { return static_cast<int>(directory_.size()); }

    /// The entry's size; 0 when there is no such entry, it is cut short, or it does not fit the buffer.
    std::size_t ReadEntry(int index, MutableByteSpan buffer);
    std::optional<Bytes> ReadEntry(int index);

private:
    struct Entry {
        std::size_t file_offset = 0;
        std::size_t size = 0;
    };

    bool ReadDirectory();
    const Entry* FindEntry(int index) const;

    FileObject file_;
    std::vector<Entry> directory_;
};

/// One entry of an archive that the game cannot do without; see `FailDataFile`.
Bytes LoadArchiveEntry(std::string_view name, int index, std::size_t minimum_size = 0);

}  // namespace tessaral
