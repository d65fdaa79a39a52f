// Parses the text of a message: words, line breaks, {inline values} and [alternatives].
#pragma once

#include <string_view>

#include "tools/data/messages/syntax.h"

namespace tessaral::tools::messages {

/// `text` is UTF-8 and may span source lines, the first of which is `where`.
Block ParseText(std::string_view text, Location where);

}  // namespace tessaral::tools::messages
