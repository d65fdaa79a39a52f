/*
 * Reads single entries from an archive file by way of a directory kept in memory. Open reads that
 * directory once and turns its offsets into file positions; ReadEntry then looks up the index and
 * reads the entry's range directly. A failed Open leaves the archive closed and without entries,
 * so later lookups find nothing.
 */
#include "framework/files/indexed_archive.h"

#include <array>
#include <utility>

#include "framework/files/game_files.h"

namespace tessaral {
namespace {

constexpr std::size_t kCountSize = 2;
constexpr std::size_t kDirectoryEntrySize = 6;

}  // namespace

bool IndexedArchive::Open(std::string_view name, FileStorage storage) {
    directory_.clear();
    if (file_.Open(name, storage) && ReadDirectory()) return true;
    Close();
    return false;
}

void IndexedArchive::Close() {
    file_.Close();
    directory_.clear();
}

bool IndexedArchive::ReadDirectory() {
    std::array<std::uint8_t, kCountSize> count{};
    if (file_.ReadAt(0, count) != count.size()) return false;
    Bytes directory(ByteReader(count).ReadU16() * kDirectoryEntrySize);
    if (file_.ReadAt(kCountSize, directory) != directory.size()) return false;

    // Stored offsets count from the end of the directory. With 3 entries it takes 18 bytes, so the
    // data starts at 20 and a stored offset of 0 becomes file position 20.
    const std::size_t data_start = kCountSize + directory.size();
    for (ByteReader reader(directory); !reader.AtEnd();) {
        const std::size_t offset = reader.ReadU32();
        directory_.push_back({data_start + offset, reader.ReadU16()});
    }
    return true;
}

const IndexedArchive::Entry* IndexedArchive::FindEntry(int index) const {
    return index >= 0 && index < EntryCount() ? &directory_[static_cast<std::size_t>(index)] : nullptr;
}

std::size_t IndexedArchive::ReadEntry(int index, MutableByteSpan buffer) {
    const Entry* entry = FindEntry(index);
    if (entry == nullptr || entry->size > buffer.size()) return 0;
    return file_.ReadAt(entry->file_offset, buffer.first(entry->size)) == entry->size ? entry->size : 0;
}

std::optional<Bytes> IndexedArchive::ReadEntry(int index) {
    const Entry* entry = FindEntry(index);
    if (entry == nullptr) return std::nullopt;
    Bytes bytes(entry->size);
    // An entry of size 0 passes, since both sides are 0, and gives empty bytes. A failed read of a
    // larger entry returns 0, which differs from its size.
    if (ReadEntry(index, bytes) != bytes.size()) return std::nullopt;
    return bytes;
}

Bytes LoadArchiveEntry(std::string_view name, int index, std::size_t minimum_size) {
    IndexedArchive archive;
    std::optional<Bytes> entry = archive.Open(name) ? archive.ReadEntry(index) : std::nullopt;
    if (!entry || entry->size() < minimum_size) FailDataFile(name);
    return std::move(*entry);
}

}  // namespace tessaral
