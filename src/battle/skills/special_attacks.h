// The four special attacks, open to a unit in a castle of a mighty city: serpent sweep, fire wall, lightning, meteor.
#pragma once

#include <vector>

#include "battle/state/battle_state.h"

namespace tessaral {

/// How far from the caster a fire wall or a meteor may be aimed.
constexpr int kSpecialAttackReach = 8;
constexpr int kMeteorRadius = 3;

bool CanUseSpecialAttack(SpecialAttack attack, OfficerId caster);
bool CanUseAnySpecialAttack(OfficerId caster);
/// Lets the player choose and aim one. True when it took place.
bool SpecialAttackMenu(OfficerId caster);

// What each one strikes.

std::vector<Cell> ListSweepCells(Cell from, Facing facing);
/// An unbroken line, without the cell that it starts from.
std::vector<Cell> ListFireWallCells(Cell from, Cell target);
std::vector<Cell> ListMeteorCells(Cell target);
OfficerList ListLightningTargets(OfficerId caster);

// The attacks themselves. Those that can ask are false when the player declines.

enum class Confirm { kNo, kAsk };

void DoSerpentSweep(OfficerId caster, Facing facing);
bool PerformFireWall(OfficerId caster, Cell target, Confirm confirm);
bool CastLightning(OfficerId caster, Confirm confirm);
bool PerformMeteor(OfficerId caster, Cell target, Confirm confirm);

bool RollLightning(OfficerId caster, OfficerId target);
/// A bolt that has hit: it fells half the unit or more and confuses the rest.
void LightningStrike(OfficerId caster, OfficerId target);

}  // namespace tessaral
