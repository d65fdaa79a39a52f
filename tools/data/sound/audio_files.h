// Writes samples as the files that the game plays. Both throw std::runtime_error when they cannot.
#pragma once

#include <string>

#include "tools/data/sound/signal.h"

namespace tessaral::tools::sound {

void WriteWave(const std::string& path, const Samples& samples);
void WriteOgg(const std::string& path, const Stereo& sound);

}  // namespace tessaral::tools::sound
