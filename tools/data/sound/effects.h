// Synthesises the sound effects from their recipes: layers of noise, tones, voices and instruments.
#pragma once

#include <map>
#include <string>

#include "tools/data/sound/signal.h"

namespace tessaral::tools::sound {

inline constexpr double kEffectLoudness = -18;

/// Every effect of the file, by name. Throws std::runtime_error, naming file and line, for a faulty recipe.
std::map<std::string, Samples> RenderEffects(const std::string& path);

}  // namespace tessaral::tools::sound
