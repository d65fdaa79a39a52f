/*
 * Reads, writes and finds files for the compiling steps, checking the stream's state and throwing
 * where it has failed.
 */
#include "tools/data/common/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tessaral::tools {

std::string ReadTextFile(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are, which the comparison in WriteTextFileIfChanged
    // needs.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBinaryFile(const std::filesystem::path& path, ByteSpan bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << BytesToText(bytes);
    // Flushing brings out errors of buffered writes while they can still be thrown; a failed open
    // is noticed here too.
    if (!file.flush()) throw std::runtime_error(path.string() + ": cannot be written");
}

void WriteTextFileIfChanged(const std::filesystem::path& path, std::string_view text) {
    // Existence is tested first because ReadTextFile throws for a missing file.
    if (!std::filesystem::exists(path) || ReadTextFile(path) != text) WriteBinaryFile(path, TextToBytes(text));
}

std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
    }
    // The directory iterator promises no order.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace tessaral::tools
