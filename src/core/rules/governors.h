// The appointment of a city's governor, after a move, a battle or a death.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// How well a computer ruler thinks he would govern. Kinship outweighs everything else.
int GovernorScore(OfficerId officer);
/// None when nobody serves there.
OfficerId PickBestGovernor(CityId city);

/// Installs a governor and gives him. A player who has a choice is asked, through the GameObserver. None when nobody
/// serves there, or when the player cancels, which leaves the post vacant.
OfficerId ChooseCityGovernor(CityId city);

}  // namespace tessaral
