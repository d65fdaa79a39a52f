// Whole files of the game folder, by name ("A:GRAPH.JX" or "GRAPH.JX").
//
// The `Read` calls are for files that may be absent, and report failure. The `Load` calls are for the files that the
// game cannot run without: they either succeed or end the program with an error that names the file.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "framework/base/bytes.h"

namespace tessaral {

/// True also for a file that is there but cannot be opened, which must not be taken for absent and created anew.
bool GameFileExists(std::string_view name);

std::optional<Bytes> ReadWholeFile(std::string_view name);
/// Exactly `size` bytes, or nothing.
std::optional<Bytes> ReadFileRange(std::string_view name, std::size_t offset, std::size_t size);

/// Creates or replaces a file, all or nothing: after a failure, a crash or a full disk the old contents are intact.
bool ReplaceFile(std::string_view name, ByteSpan contents);

Bytes LoadDataFile(std::string_view name, std::size_t minimum_size = 1);
Bytes LoadDataRange(std::string_view name, std::size_t offset, std::size_t size);

/// Gives up on a data file that is missing, too short or damaged. The handler, which the shell sets, gets the name
/// without its drive letter, tells the player and leaves the program. Without one (tools, tests) `DataFileError` is
/// thrown.
[[noreturn]] void FailDataFile(std::string_view name);
void SetDataFileFailureHandler(std::function<void(std::string_view name)> handler);

class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tessaral
