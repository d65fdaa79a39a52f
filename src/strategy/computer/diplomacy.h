// The embassies of a computer ruler. Another computer ruler always agrees; a player gives the envoy an audience.
#pragma once

#include "strategy/computer/situation.h"

namespace tessaral {

// Each is true when the agreement was made.

/// Asks the largest ally within reach to join an attack on the city.
bool ProposeComputerJointOperation(const StrategicScratch& scratch, CityId target);

bool ProposeComputerAlliance(const StrategicScratch& scratch, ForceId partner, int months);
/// Looks for a neighbour who has as much to fear from the strongest neighbour as he has.
bool RunComputerAlliances(const StrategicScratch& scratch);

/// A rich ruler looks for a friendly, rich partner, and allies with him first if need be.
void RunComputerWeaponDevelopment(const StrategicScratch& scratch);

}  // namespace tessaral
