// Attackers can call on the people of a city in unrest to rise against its garrison.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

bool CanSiegeAttack(OfficerId officer);

/// Spends the unrest on the city's defence and on the unit in its first untaken castle, and rewards the officer.
void SiegeAttack(OfficerId officer);

/// What a castle in uproar costs the unit in it.
void DamageUnitBySiege(OfficerId unit);

}  // namespace tessaral
