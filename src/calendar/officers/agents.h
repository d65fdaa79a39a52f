// The secret work of planted agents, its end, and the pledges that they obtain.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// An agent acts in his first three months and goes home in the seventh, unless he has been made a governor.
void RunPlantedAgentMonth(OfficerId officer);
/// A pledge that is not called in lapses after four months.
void LapsePledge(OfficerId officer);

/// In every city the best strategist looks for agents. A computer ruler expels them; a player is only told.
void RunAgentDetection();

}  // namespace tessaral
