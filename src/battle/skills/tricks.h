// Tricks against one enemy: fire attack, confusion, infighting, ambush and rockfall.
#pragma once

#include "battle/state/battle_state.h"

namespace tessaral {

/// Today the target turns fire attack, confusion and infighting back on their caster.
bool IsSkillTurnedBack(OfficerId target);

bool CanUseFireAttack(OfficerId caster);
bool UseFireAttack(OfficerId caster);
void FireAttackOnCell(OfficerId caster, Cell cell);

bool CanUseConfusion(OfficerId caster);
bool UseConfusion(OfficerId caster);
OfficerList ListConfusionTargets(OfficerId caster);
int ConfusionChance(OfficerId caster, OfficerId target);
void ConfuseTarget(OfficerId caster, OfficerId target);

bool CanUseInfighting(OfficerId caster);
bool UseInfighting(OfficerId caster);
/// The adjacent enemies who have a friend beside them.
OfficerList ListInfightingTargets(OfficerId caster);
int InfightingChance(OfficerId caster, OfficerId target);
void TryInfighting(OfficerId caster, OfficerId target);

bool CanUseAmbush(OfficerId caster);
bool UseAmbush(OfficerId caster);
OfficerList ListAmbushTargets(OfficerId caster);
int AmbushChance(OfficerId caster, OfficerId target);
/// Draws a random number.
int AmbushLoss(OfficerId caster, OfficerId target);
void Ambush(OfficerId caster, OfficerId target);

bool CanUseRockfall(OfficerId caster);
bool UseRockfall(OfficerId caster);
int RockfallLoss(OfficerId caster, OfficerId target);
void Rockfall(OfficerId caster, OfficerId target);

}  // namespace tessaral
