// The table in which the player moves soldiers between a city's reserve and its officers.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// False when cancelled, which is possible only until the first soldier has moved.
bool RunTroopTable(CityId city, bool allow_cancel, const OfficerList& officers);

}  // namespace tessaral
