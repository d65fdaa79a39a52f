#include "battle/duel/challenge.h"

#include "battle/state/units.h"

namespace tessaral {

// STUB: duels are not written yet, so every challenge is refused.
void MakeDuelChallenge(OfficerId challenger, OfficerId /*target*/) { MarkUnitActed(challenger); }

// STUB: duels are not written yet.
bool WillAcceptDuel(OfficerId /*challenger*/, OfficerId /*challenged*/) { return false; }

}  // namespace tessaral
