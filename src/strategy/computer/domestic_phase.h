// The second half of a computer ruler's turn: he goes through his cities, the most threatened first, for as long as
// his commands last, and rewards his officers with what is left.
#pragma once

#include "strategy/computer/situation.h"

namespace tessaral {

void RunComputerDomesticPhase(StrategicScratch& scratch);

}  // namespace tessaral
