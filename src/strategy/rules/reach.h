// Which cities and forces can take part in a war over a city, and from which side their armies come.
// All lists are in rising order.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Each owner once.
ForceList ListOwnersOfCities(const CityList& cities);

/// The cities that it can attack, and their owners.
CityList ListCitiesBorderingForce(ForceId force);
ForceList ListForcesBorderingForce(ForceId force);
/// Its cities from which it can attack the target.
CityList ListOwnCitiesNearCity(ForceId force, CityId target);
/// The cities of the same owner that have a way to it through his land, itself included.
CityList ListConnectedOwnCities(CityId city);

// Allies come from at most five steps away. These lists also note each listed city's steps as its kAlliedLand distance
// to the target, so make the list before asking for an ally's march days. As `ally`, kNoForce stands for any.

/// The cities from which the defender's allies can come to its relief.
CityList ListAidingCitiesOfForce(ForceId ally, CityId target);
inline CityList ListAidingCities(CityId target) { return ListAidingCitiesOfForce(kNoForce, target); }
ForceList ListAidingForces(CityId target);

/// The cities from which the attacker's allies can join the attack, directly or through his land.
CityList ListJoiningCitiesOfForce(ForceId attacker, ForceId ally, CityId target);
inline CityList ListJoiningCities(ForceId attacker, CityId target) {
    return ListJoiningCitiesOfForce(attacker, kNoForce, target);
}
ForceList ListForcesInReach(ForceId attacker, CityId target);
/// The cities that it can attack together with some ally.
CityList ListJointOpCities(ForceId force);

/// The approach of an officer who is in the target city already.
constexpr int kApproachFromWithin = 6;
/// By which of the target's neighbours (0..5) he comes. The force in turn is the attacker.
int ApproachNeighbourIndex(OfficerId officer, CityId target);

}  // namespace tessaral
