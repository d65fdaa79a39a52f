// Compiles the body of a message, checking on the way that its text fits and that a script always has a result.
#pragma once

#include "tools/data/messages/catalogue.h"
#include "tools/data/messages/sections.h"

namespace tessaral::tools::messages {

/// Adds a numbered message to `sections`, with the auxiliary ones that it needs. A fault is a `SourceError`.
void CompileMessage(const MessageDefinition& message, const Catalogue& catalogue, Sections& sections);

}  // namespace tessaral::tools::messages
