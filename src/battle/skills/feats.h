// Feats of arms, ordered straight from a unit's menu: rouse, volley and rapid attack.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Strikes every adjacent enemy.
bool CanUseRouse(OfficerId caster);
bool UseRouse(OfficerId caster);
void Rouse(OfficerId caster);

/// Shoots at every unit in range, and now and then hits a friend.
bool CanUseVolley(OfficerId caster);
bool UseVolley(OfficerId caster);
OfficerList ListVolleyTargets(OfficerId caster);
int VolleyFriendlyFireChance(OfficerId caster);
void CastVolley(OfficerId caster, const OfficerList& targets);

/// Adds move points until the next move, and does not use up the unit's action.
bool CanUseRapidAttack(OfficerId caster);
bool UseRapidAttack(OfficerId caster);
void DoRapidAttack(OfficerId caster);

}  // namespace tessaral
