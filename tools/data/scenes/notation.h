// The scene notation, which docs/data/scenes.md describes.
#pragma once

#include <string>
#include <vector>

#include "tools/data/scenes/choreography.h"

namespace tessaral::tools {

/// The scenes of one source file. Every fault is a DataError.
std::vector<Choreography> ReadScenes(const std::string& file, const std::string& text, const Repertoire& repertoire);

}  // namespace tessaral::tools
