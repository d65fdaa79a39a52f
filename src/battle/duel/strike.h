// The one exchange of each bout in which a blow can land.
#pragma once

#include <optional>

#include "battle/duel/stage.h"

namespace tessaral {

/// Nothing while the bouts go on; otherwise a fighter has fallen or turned to flee.
std::optional<DuelTurn> ResolveDuelStrike(DuelStage& stage);

}  // namespace tessaral
