/*
 * Checks for, reads and replaces whole files of the game folder, with a DosFile that lives for one
 * call. The reading functions share ReadRange, which tests the wanted range against the file's
 * size before it allocates. The Load functions wrap them and turn an empty result into
 * FailDataFile, which calls the shared failure handler if one is set and otherwise throws.
 */
#include "framework/files/game_files.h"

#include <filesystem>
#include <string>
#include <utility>

#include "framework/base/run_state.h"
#include "framework/files/dos_file.h"
#include "platform/game_folder.h"

namespace tessaral {
namespace {

RunState<std::function<void(std::string_view)>> failure_handler;

std::optional<Bytes> ReadRange(DosFile& file, std::size_t offset, std::optional<std::size_t> size) {
    const std::optional<std::size_t> file_size = file.Size();
    // The offset is tested first, so the subtraction cannot wrap round as offset + size could. In
    // a file of 100 bytes, offset 90 admits a size of 10 but not 11.
    if (!file_size || offset > *file_size || size.value_or(0) > *file_size - offset) return std::nullopt;
    Bytes bytes(size.value_or(*file_size - offset));
    if (file.ReadAt(offset, bytes) != bytes.size()) return std::nullopt;
    return bytes;
}

bool WriteNewFile(std::string_view name, ByteSpan contents) {
    DosFile file;
    return file.Open(name, FileAccess::kCreate) && file.Write(contents) == contents.size();
}

}  // namespace

bool GameFileExists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::status(platform::GamePath(name), ignored).type() != std::filesystem::file_type::not_found;
}

std::optional<Bytes> ReadWholeFile(std::string_view name) {
    DosFile file;
    return file.Open(name, FileAccess::kRead) ? ReadRange(file, 0, std::nullopt) : std::nullopt;
}

std::optional<Bytes> ReadFileRange(std::string_view name, std::size_t offset, std::size_t size) {
    DosFile file;
    return file.Open(name, FileAccess::kRead) ? ReadRange(file, offset, size) : std::nullopt;
}

bool ReplaceFile(std::string_view name, ByteSpan contents) {
    // The contents go to a draft that is flushed before the rename, so the real name never stands
    // for half-written data.
    const std::string draft_name = std::string(name) + ".NEW";
    const std::string draft_path = platform::GamePath(draft_name);
    std::error_code error;
    if (WriteNewFile(draft_name, contents) && platform::FlushToDisk(draft_path)) {
        std::filesystem::rename(draft_path, platform::GamePath(name), error);
        if (!error) return true;
    }
    // With the error code passed in, a failed removal does not throw; the result is false either
    // way.
    std::filesystem::remove(draft_path, error);
    return false;
}

Bytes LoadDataFile(std::string_view name, std::size_t minimum_size) {
    std::optional<Bytes> bytes = ReadWholeFile(name);
    if (!bytes || bytes->size() < minimum_size) FailDataFile(name);
    // FailDataFile does not return, so the optional holds a value here.
    return std::move(*bytes);
}

Bytes LoadDataRange(std::string_view name, std::size_t offset, std::size_t size) {
    std::optional<Bytes> bytes = ReadFileRange(name, offset, size);
    if (!bytes) FailDataFile(name);
    return std::move(*bytes);
}

void FailDataFile(std::string_view name) {
    if (name.find(':') == 1) name.remove_prefix(2);
    // If the handler does return, the throw below still keeps the promise of [[noreturn]].
    if (*failure_handler) (*failure_handler)(name);
    throw DataFileError(std::string(name) + " is missing or damaged");
}

void SetDataFileFailureHandler(std::function<void(std::string_view)> handler) { *failure_handler = std::move(handler); }

}  // namespace tessaral
