// The message compiler as a whole: sources in, section images and C++ headers out.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/base/bytes.h"

namespace tessaral::tools::messages {

struct SourceFile {
    std::string name;
    std::string text;
};

/// Gives the text of a header that a source imports names from, if there is such a file.
using HeaderReader = std::function<std::optional<std::string>(const std::string& path)>;

struct CompiledMessages {
    std::vector<std::string> errors;  ///< Each "file:line: error: reason". With any, the rest is not to be used.
    std::vector<Bytes> sections;
    std::vector<std::string> headers;  ///< One for each source.
};

CompiledMessages CompileMessages(std::span<const SourceFile> sources, const HeaderReader& read_header);

}  // namespace tessaral::tools::messages
