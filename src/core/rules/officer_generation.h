// Drawing an officer's temperament and skills by lot: for registered officers and for the fictional mode.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// His place on the circle of compatibility.
void RandomizeOfficerCompatibility(OfficerId officer);
/// Lifespan, ambition, honour, calm and valour.
void RandomizeOfficerCharacter(OfficerId officer);
/// Both of the above.
void RandomizeOfficerTraits(OfficerId officer);

/// Six learnable skills that suit him: soldierly ones when the first ability is high, learned ones for the second.
void AssignNewOfficerSkills(OfficerId officer, int first_ability, int second_ability);
/// Six learnable skills out of all that there are.
void RandomizeOfficerSkills(OfficerId officer);

/// He knows, without a word to the player, the learnable skills that his experience has earned.
void LearnStartingSkills(OfficerId officer);

}  // namespace tessaral
