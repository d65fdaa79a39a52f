// A computer ruler's care for his stores, his land and his people.
#pragma once

#include "strategy/computer/situation.h"

namespace tessaral {

/// Sells a large surplus, down to the reserve.
void SellComputerProvisions(const StrategicScratch& scratch);
/// Fills the reserve, or stocks up for an attack that found provisions short, unless they are too dear.
void BuyComputerProvisions(StrategicScratch& scratch);

/// Only when the work promises more than it costs.
void DevelopComputerCity(const StrategicScratch& scratch, CityId city);
/// Feeds a people that is far less loyal than he would like.
void GiveComputerRelief(const StrategicScratch& scratch, CityId city);

}  // namespace tessaral
