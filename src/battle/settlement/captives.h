// The fate of the officers whom the winners hold: they join, go free or are executed.
#pragma once

#include "battle/presenter/dialogs.h"
#include "battle/state/battle_state.h"

namespace tessaral {

/// Empties the prisoner lists of the winning camp; captured rulers are decided last.
void DecideCaptives(Camp winner);

/// The computer's decision.
CaptiveFate DecideCaptiveFate(ForceId captor, OfficerId captive);
bool WillCaptiveJoin(ForceId captor, OfficerId captive);

/// Where a released officer goes; none when he has no retreat city.
CityId FindReleaseCity(OfficerId officer);

}  // namespace tessaral
