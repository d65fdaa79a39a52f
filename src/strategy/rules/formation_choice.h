// The formation in which the computer sends an officer to a battle.
#pragma once

#include "core/records/formations.h"
#include "core/records/ids.h"

namespace tessaral {

/// What the formation is wanted for.
enum class FormationAim {
    kHold,      ///< 0: defence above all, on any dry ground.
    kBalanced,  ///< 1
    kAdvance,   ///< 2: attack and speed.
    kAssault,   ///< 3: attack above all.
};

/// The best that he knows, for his skills, his temper and the ground around the city.
Formation ChooseUnitFormation(OfficerId officer, CityId city, FormationAim aim);

}  // namespace tessaral
