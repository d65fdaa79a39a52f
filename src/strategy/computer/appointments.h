// Whom a computer ruler makes his adviser, his generals and his governors, and which duty he gives to whom.
#pragma once

#include "core/records/officer_record.h"
#include "strategy/computer/situation.h"

namespace tessaral {

/// The wisest of his vassals, who comes to the capital if he can.
void AppointComputerAdviser(ForceId force);

/// Fills the free ranks; in January the more deserving also take ranks from the less.
void GrantComputerTitles(ForceId force);

/// What suits him best. The more diplomats there are already, the less another is wanted.
Duty ChooseComputerDuty(OfficerId officer, int diplomats);
/// Duties are dealt out anew in January; in between, only to those with nothing but city affairs to see to.
void AssignComputerGovernorAndDuties(StrategicScratch& scratch, CityId city);

}  // namespace tessaral
