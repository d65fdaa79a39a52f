// The first half of a computer ruler's turn: what concerns his force as a whole.
#pragma once

#include "strategy/computer/situation.h"

namespace tessaral {

/// He attacks, which leaves a battle pending; or else he sees to alliances, weapons, ranks and provisions.
void RunComputerWarPhase(StrategicScratch& scratch);

}  // namespace tessaral
