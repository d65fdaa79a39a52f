// Skills that help the caster's own camp: restore order, hermit cure, inspire, encourage and heal.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

bool CanUseRestoreOrder(OfficerId caster);
bool UseRestoreOrder(OfficerId caster);
OfficerList ListRestoreOrderTargets(OfficerId caster);
void RestoreOrder(OfficerId caster, const OfficerList& targets);

bool CanUseHermitCure(OfficerId caster);
bool UseHermitCure(OfficerId caster);
void HermitCure(OfficerId caster, const OfficerList& targets);
/// Whether today's cure would clear the target's confusion, and whether it would let him act again.
bool RollHermitCureOfConfusion(OfficerId caster, OfficerId target);
bool RollHermitCureSecondAction(OfficerId caster, OfficerId target);

bool CanUseInspire(OfficerId caster);
bool UseInspire(OfficerId caster);
OfficerList ListInspireTargets(OfficerId caster);
void Inspire(OfficerId caster, const OfficerList& targets);

bool CanUseEncourage(OfficerId caster);
bool UseEncourage(OfficerId caster);
OfficerList ListEncourageTargets(OfficerId caster);
void Encourage(OfficerId caster, const OfficerList& targets);

bool CanUseHeal(OfficerId caster);
bool UseHeal(OfficerId caster);
OfficerList ListHealTargets(OfficerId caster);
void HealUnits(OfficerId caster, const OfficerList& targets);

}  // namespace tessaral
