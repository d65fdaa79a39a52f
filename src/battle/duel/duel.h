// A single combat between two officers, from the introductions to a fall, a flight or a draw.
#pragma once

#include "battle/duel/duel_display.h"

namespace tessaral {

/// Both are none after a draw or an escape. Either may be a relief who took the second officer's place.
struct DuelResult {
    OfficerId winner = kNoOfficer;
    OfficerId loser = kNoOfficer;
};

/// Where duels are shown from now on; with null, nowhere. The display must outlive its use.
void SetDuelDisplay(DuelDisplay* display);

/// May injure the fighters, and in a battle leaves their units with the stamina that they have left.
DuelResult PlayDuel(DuelMode mode, OfficerId first, OfficerId second);

/// The winner; none for a draw.
inline OfficerId FightTournamentMatch(OfficerId first, OfficerId second) {
    return PlayDuel(DuelMode::kTournament, first, second).winner;
}

}  // namespace tessaral
