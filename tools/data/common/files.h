// Whole files in and out, for the data compiler. Failures throw std::runtime_error with the file's name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/bytes.h"

namespace tessaral::tools {

std::string ReadTextFile(const std::filesystem::path& path);

/// Creates missing folders on the way.
void WriteBinaryFile(const std::filesystem::path& path, ByteSpan bytes);

/// Leaves a file alone that already holds the text, so that what depends on it is not rebuilt.
void WriteTextFileIfChanged(const std::filesystem::path& path, std::string_view text);

/// Every file in and below the folder with the extension (".msg"), sorted so that builds repeat exactly.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);

}  // namespace tessaral::tools
