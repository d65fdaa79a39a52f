// Parses a message source file: its definitions, and the statements of their bodies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/data/messages/syntax.h"

namespace tessaral::tools::messages {

/// A faulty definition is left out and reported in `errors`. `file` must outlive the result.
ParsedFile ParseSource(std::string_view file, std::string_view text, std::vector<std::string>& errors);

}  // namespace tessaral::tools::messages
