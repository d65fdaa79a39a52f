// The questions through which a player founds a force for one of his registered officers.
#pragma once

#include "app/opening/player_choice.h"

namespace tessaral {

/// Asks for the ruler, for his city unless `base` is given, and for his followers. Gives the new force; none, with
/// nothing changed, when there can be no further one or the player cancels.
ForceId AskForNewForce(PlayerChoice& choice, CityId base);

}  // namespace tessaral
