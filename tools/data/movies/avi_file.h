// Writes a movie as MPEG-4 pictures and plain 16-bit sound in an AVI file, which any ordinary player can show.
#pragma once

#include <functional>
#include <string>

#include "tools/data/movies/cel.h"
#include "tools/data/sound/signal.h"

namespace tessaral::tools {

/// Lasts as long as the sound; `frame_at` is given the time in milliseconds. The same input gives the same bytes.
/// Throws std::runtime_error when it cannot.
void WriteAvi(const std::string& path, Point size, const std::function<Cel(int)>& frame_at, const sound::Stereo& sound);

}  // namespace tessaral::tools
