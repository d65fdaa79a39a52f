// Turns a choreography into the scripts that the game steps through.
#pragma once

#include "framework/base/bytes.h"
#include "tools/data/scenes/choreography.h"
#include "ui/scenes/scene_script.h"

namespace tessaral::tools {

inline constexpr int kTicksPerBeat = 3 * kTicksPerFrame;

/// An entry of CANMD.JX. Every script begins by placing its actor, so that a scene can be restarted, and actor 0
/// emits the events. A script that is too long is a DataError.
Bytes AssembleScene(const Choreography& scene);

/// The entry for a number that is no scene's.
Bytes EmptyScene();

}  // namespace tessaral::tools
