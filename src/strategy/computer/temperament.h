// What sets one computer ruler apart from another, and one level from the next.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// One of the great minds and founders of the age.
bool IsStrategistPerson(OfficerId officer);
/// Its ruler or its adviser is one.
bool HasStrategistLeadership(ForceId force);

/// How content he wants his people to be, on the scale of their loyalty.
int RulerCarePercent(ForceId force);

/// Whether he goes through with a scheme against the city. The higher the level, the likelier against a player's.
bool ActsAgainstCityChance(CityId city);

}  // namespace tessaral
