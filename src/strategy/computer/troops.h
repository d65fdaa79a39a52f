// How a computer ruler raises soldiers, shares them out and trains them.
#pragma once

#include "strategy/computer/situation.h"

namespace tessaral {

/// Raises soldiers when the city's officers could lead more than its reserve holds. What the reserve holds beyond that
/// goes to the own cities with the most room, as far as the scratch knows it: the cities under threat, and those that
/// this step has already seen this turn, whose room it notes.
void RaiseComputerSoldiers(StrategicScratch& scratch, CityId city);

/// Pools all the city's soldiers and deals them out anew, the best commanders first. Uses no command.
void DistributeComputerReserve(CityId city);

void TrainComputerTroops(const StrategicScratch& scratch, CityId city);

}  // namespace tessaral
