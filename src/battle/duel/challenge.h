// Challenging the officer of an adjacent unit to a duel.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// The challenge, the duel if it is accepted, and its result. Uses up the challenger's action.
void MakeDuelChallenge(OfficerId challenger, OfficerId target);

bool WillAcceptDuel(OfficerId challenger, OfficerId challenged);

}  // namespace tessaral
