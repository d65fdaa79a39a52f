// What the game expects of each scene, and a rehearsal with the game's own stepper that holds a scene to it.
#pragma once

#include <vector>

#include "framework/base/bytes.h"
#include "tools/data/common/data_error.h"
#include "ui/scenes/scenes.h"

namespace tessaral::tools {

struct SceneContract {
    Scene scene;
    std::vector<int> officers{};  ///< The actors whom a caller makes warriors or officials.
    std::vector<int> hideable{};
    std::vector<SceneEvent> events{};
};

/// One for each scene of the game.
const std::vector<SceneContract>& SceneContracts();

/// Plays the entry with every cast that a caller may give it, and again after a restart. It is a DataError at `place`
/// when the events are not the expected ones, an actor shows a sprite that is not loaded, or the scene does not end.
void Rehearse(ByteSpan entry, const SceneContract& contract, const SourcePlace& place);

}  // namespace tessaral::tools
