// Writes the C++ header through which the code names a source file's messages.
#pragma once

#include <string>

#include "tools/data/messages/catalogue.h"

namespace tessaral::tools::messages {

/// It holds none of the texts, so that rewording rebuilds no code. A faulty range is a `SourceError`.
std::string WriteHeader(const ParsedFile& file, const Catalogue& catalogue);

}  // namespace tessaral::tools::messages
