// Performs a piece of music from its score.
#pragma once

#include <string>

#include "tools/data/sound/signal.h"

namespace tessaral::tools::sound {

inline constexpr double kMusicLoudness = -20;

/// Lasts exactly the whole seconds that the score asks for, and starts and ends at zero so that it loops cleanly.
/// Throws std::runtime_error, naming file and line, for a faulty score.
Stereo RenderPiece(const std::string& ensemble_path, const std::string& score_path);

}  // namespace tessaral::tools::sound
