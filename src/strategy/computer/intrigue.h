// A computer ruler's plots and secret agents. He tries only what he knows will succeed.
#pragma once

#include "strategy/computer/situation.h"

namespace tessaral {

/// At most one plot by the city's officers, against any other force's city.
void RunComputerPlotsAgainstCity(const StrategicScratch& scratch, CityId city);

// While an attack waits for its army to rest, he softens its target.
/// A riot, or else a secret defector.
void RunComputerOfficerPlots(const StrategicScratch& scratch, CityId city, CityId target);
void PlantComputerAgents(const StrategicScratch& scratch, CityId target);

}  // namespace tessaral
