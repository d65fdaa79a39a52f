// The estimates of military strength by which rulers weigh armies, cities and each other.
#pragma once

#include <span>

#include "core/records/ids.h"

namespace tessaral {

int SumOfficerSoldiers(std::span<const OfficerId> officers);

/// His prowess, his name and his troops in one figure, up to about 110.
int OfficerMilitaryValue(OfficerId officer);
/// The sums of that figure over those who serve there.
int CityMilitaryPower(CityId city);
int ForceMilitaryPower(ForceId force);

/// Halves the value once, and once more for every step of the route; nothing is left from six steps on. No route at
/// all leaves it whole, except from a city of the force in turn to a foreign one.
int ScaleByRouteSteps(int value, CityId from, CityId to);
/// What he would be worth in the battle for BattleCity, given how far he has to march.
int OfficerStrengthAtTarget(OfficerId officer);
/// The same, were he there already.
int OfficerStrengthNearby(OfficerId officer);

}  // namespace tessaral
