// A battle on the screen, from deployment to the flight of the losers. The settlement follows in the caller.
#pragma once

#include "battle/state/battlefield.h"

namespace tessaral {

/// Fights the pending battle on the battle city's own field.
void RunShownBattle();
void RunShownBattleOn(const Battlefield& field);

/// Plays day after day until there is a winner.
void RunBattleDays();

/// The current side's turn: first the player's orders, then the computer's units. True when the battle is over.
bool RunSideTurn();

}  // namespace tessaral
