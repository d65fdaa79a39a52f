/*
 * Wraps a C stream on a file of the game folder. `Open` sets the stream up, and the other calls
 * share its one position: plain reads and writes go on from there, while those with an offset seek
 * first and leave the position after the bytes moved. Without an open stream they return 0 or an
 * empty optional.
 */
#include "framework/files/dos_file.h"

#include <filesystem>
#include <string>

#include "platform/game_folder.h"

namespace tessaral {
namespace {

const char* StreamMode(FileAccess access) {
    if (access == FileAccess::kRead) return "rb";
    return access == FileAccess::kReadWrite ? "r+b" : "w+b";
}

int StreamOrigin(SeekOrigin origin) {
    if (origin == SeekOrigin::kStart) return SEEK_SET;
    return origin == SeekOrigin::kCurrent ? SEEK_CUR : SEEK_END;
}

}  // namespace

bool DosFile::Open(std::string_view name, FileAccess access) {
    // Comes first, so that a failed open leaves the object closed and not on the earlier file.
    Close();
    const std::string path = platform::GamePath(name);
    std::error_code ignored;
    // On some systems `fopen` opens a directory for reading, and only the reads fail. A missing
    // path gives false here and is left to `fopen`.
    if (std::filesystem::is_directory(path, ignored)) return false;
    stream_.reset(std::fopen(path.c_str(), StreamMode(access)));
    // Unbuffered, so that a write which the disk refuses is reported by that write, and reads and writes may alternate.
    if (IsOpen()) std::setvbuf(stream_.get(), nullptr, _IONBF, 0);
    return IsOpen();
}

std::size_t DosFile::Read(MutableByteSpan buffer) {
    return IsOpen() && !buffer.empty() ? std::fread(buffer.data(), 1, buffer.size(), stream_.get()) : 0;
}

std::size_t DosFile::Write(ByteSpan bytes) {
    return IsOpen() && !bytes.empty() ? std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) : 0;
}

std::size_t DosFile::ReadAt(std::size_t offset, MutableByteSpan buffer) {
    // Tests whether there is a position, not its value, so offset 0 counts as success.
    return Seek(static_cast<std::int64_t>(offset), SeekOrigin::kStart) ? Read(buffer) : 0;
}

std::size_t DosFile::WriteAt(std::size_t offset, ByteSpan bytes) {
    return Seek(static_cast<std::int64_t>(offset), SeekOrigin::kStart) ? Write(bytes) : 0;
}

std::optional<std::size_t> DosFile::Seek(std::int64_t offset, SeekOrigin origin) {
    if (!IsOpen() || std::fseek(stream_.get(), offset, StreamOrigin(origin)) != 0) return std::nullopt;
    const std::int64_t position = std::ftell(stream_.get());
    if (position < 0) return std::nullopt;
    return static_cast<std::size_t>(position);
}

std::optional<std::size_t> DosFile::Size() {
    const std::optional<std::size_t> position = Seek(0, SeekOrigin::kCurrent);
    if (!position) return std::nullopt;
    // The position at the end is the length. The old position is put back even when this seek
    // fails.
    const std::optional<std::size_t> size = Seek(0, SeekOrigin::kEnd);
    Seek(static_cast<std::int64_t>(*position), SeekOrigin::kStart);
    return size;
}

}  // namespace tessaral
