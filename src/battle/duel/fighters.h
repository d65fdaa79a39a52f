// The figures that officers bring to a duel, and the odds that follow from them.
#pragma once

#include "battle/duel/duel_state.h"

namespace tessaral {

int DuelPower(OfficerId officer);

/// Without a place in the arena, and without strength until he is matched.
DuelFighter MakeDuelFighter(OfficerId officer, DuelMode mode);

/// Sets strength and guard. Both lose or gain the same, so a small lead counts for much among great warriors.
void MatchFighters(DuelFighter& a, DuelFighter& b);

/// Tosses a coin for the ends of the arena.
DuelState PrepareDuelFighters(DuelMode mode, OfficerId first, OfficerId second);

int StaminaLeft(const DuelFighter& fighter);

struct StrikeValues {
    int attack = 0;
    int defence = 0;
};

/// As his vigour runs low, valour raises his attack and calm his defence. A hothead starts strongly.
StrikeValues ComputeStrikeValues(const DuelFighter& fighter, int bout);

/// Either of the two, by a coin.
DuelFighter& RandomFighter(DuelState& duel);

/// Rolls for a fighter who fells the other with one blow; mostly nobody.
DuelFighter* OpeningDecision(DuelState& duel);

/// The one who is so far behind that he turns to flee, if any.
DuelFighter* FleeingFighter(DuelState& duel);

}  // namespace tessaral
