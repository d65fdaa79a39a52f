// What a unit can do: its skills, its formation, its reach and its movement.
#pragma once

#include "battle/state/battle_state.h"
#include "core/records/formations.h"
#include "core/rules/battle_skills.h"

namespace tessaral {

bool HasRattanArmour(OfficerId officer);
bool HasComposure(OfficerId officer);
/// He has the skill and it does not rain.
bool CanShootFireArrows(OfficerId officer);
bool HasSkillAndStamina(OfficerId officer, Skill skill, int stamina);
/// Tricks have half their chance against a composed officer.
int HalvedByComposure(int chance, OfficerId target);

/// The formation that it fights in: none while it is confused or stuck.
Formation GetUnitFormation(OfficerId officer);
bool IsUnitInFormation(OfficerId officer, Formation formation);
bool IsUnitWithoutFormation(OfficerId officer);
bool IsChargeFormation(OfficerId officer);
bool CanChangeFormation(OfficerId officer);

/// How far its arrows fly.
int GetUnitRange(OfficerId officer);
/// The move points of a full day.
int GetUnitMovement(OfficerId officer);
/// Gives it the move points of a full day.
void RestoreMovePoints(OfficerId officer);
int GetUnitTerrainDefence(OfficerId officer);

/// A unit that has been the target of a trick may learn to see through it.
void TryMakeUnitWary(OfficerId officer, Trick trick);

}  // namespace tessaral
