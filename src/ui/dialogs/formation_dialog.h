// The dialog that shows the twelve formations, each with its description and a chart of its ratings.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Lets the player set the officer's formation to one that he knows. Nothing for kNoOfficer.
void ChooseFormation(OfficerId officer);

/// Only to look at, with the bonuses of the force's weapons. Nothing for kNoForce.
void ShowUnitFormations(ForceId force);

}  // namespace tessaral
