// What becomes of a force when its ruler dies: it passes to an heir, is taken over by a friend, or ends.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// He has left his city's list but is still recorded as ruler; the caller marks him dead afterwards. An executed ruler
/// has no city any more.
void AnnounceRulerDeath(OfficerId ruler);

/// The ruler's children by age, then his clan by ambition, then strangers by merit.
int ScoreHeirCandidate(OfficerId officer);

}  // namespace tessaral
