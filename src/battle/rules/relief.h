// Who rides out to relieve a comrade who is losing a duel.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// The best warrior of the duellist's side, near him and not its ruler, who dares to face the challenger; or none.
OfficerId PickStrongestOpponent(OfficerId challenger, OfficerId duellist);

}  // namespace tessaral
