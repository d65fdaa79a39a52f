// Each January a player's objective for the past year is judged, and his council sets the next one.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

void UpdateRulerObjectives();

/// Rewards or shames a player's force, if it had an objective.
void CheckRulerObjective(ForceId force);
/// Whether a council was held.
bool ChooseRulerObjective(ForceId force);

}  // namespace tessaral
