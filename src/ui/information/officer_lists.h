// Tables of officers to browse: each click opens an officer's sheet. An empty list shows nothing.
#pragma once

#include "core/records/ids.h"
#include "core/records/officer_record.h"

namespace tessaral {

/// For kNoForce: the officers of every force, and the free ones.
void SelectOfficerOfForce(ForceId force);
/// Those who serve there and the free ones.
void SelectOfficerOfCity(CityId city);
/// Those of the force in turn who hold the office; when there are none, the player is told so.
void SelectOfficerOfOffice(Office office);

}  // namespace tessaral
