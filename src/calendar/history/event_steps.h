// The steps from which the effects of the historical events are put together. A script tests its own conditions, but
// it is only data: whatever state the persons are in, these steps keep the records sound, and skip what cannot be done.
#pragma once

#include <initializer_list>

#include "calendar/reputation.h"
#include "core/records/ids.h"

namespace tessaral {

bool AreInPlay(std::initializer_list<PersonId> persons);
/// None when he is not in play or serves nobody.
ForceId GetPersonForce(PersonId person);
inline bool DoesPersonServe(PersonId person) { return !IsNoForce(GetPersonForce(person)); }
/// None unless he is a ruler.
ForceId GetForceRuledBy(PersonId person);

// A negative change lowers the value. Nothing happens to a person without a force, or to kNoForce.

void AdjustPersonLoyalty(PersonId person, int change);
/// Of everyone who serves it.
void AdjustForceLoyalty(ForceId force, int change);
/// The people's loyalty in all of its cities.
void AdjustForceCitySupport(ForceId force, int gain);
inline void AdjustReputation(PersonId person, int change) { AdjustReputation(GetPersonForce(person), change); }

// Moves. Each tells whether it was made.

/// Whether the force's officers can go there without changing sides.
bool IsCityOpenTo(CityId city, ForceId force);
bool MoveWithoutChangingSides(OfficerId officer, CityId city);
/// From whatever he was, unless a ruler.
bool ReleaseOfficerInto(OfficerId officer, CityId city);
/// He joins the lord's force in the lord's city, unless he is a ruler.
bool BringIntoServiceOf(OfficerId officer, OfficerId lord);

void RemovePersonIfPresent(PersonId person);
/// The same, but a player whose agent he was learns of it.
void RemoveEventPerson(PersonId person);

}  // namespace tessaral
