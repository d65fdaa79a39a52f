// Where a computer ruler sends his officers.
#pragma once

#include "strategy/computer/situation.h"

namespace tessaral {

/// A safe city sends its strongest forward: to a city in danger, an empty one, or the base of the next attack. Its
/// weakest go where officers are fewest. All the moves from one city use one command.
void MoveComputerOfficers(StrategicScratch& scratch, CityId city);

}  // namespace tessaral
