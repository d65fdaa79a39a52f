// The cells of the battle in progress: ground, zones, who stands where, fire and marks, the depot and the castles.
// A cell off the map is an empty obstacle without zone or flags, and writing to it does nothing.
#pragma once

#include <span>

#include "battle/state/battle_state.h"

namespace tessaral {

// Ground.

Terrain GetTerrainAt(Cell cell);
void SetTerrainAt(Cell cell, Terrain terrain);
bool IsCellPassable(Cell cell);
bool IsCastleCell(Cell cell);
/// The cover, 1..25, that the cell gives to the officer's formation.
int GetTerrainDefence(OfficerId officer, Cell cell);

// Deployment zones.

enum class ZoneCells { kAny, kFreeOnly };  ///< A free cell has no unit and no fire.

Zone GetZoneAt(Cell cell);
/// The whole of the defenders' area counts as `kDefenderZone`.
bool IsZoneCellValid(Cell cell, Zone zone, ZoneCells which);
/// The zone in which the unit enters the field.
Zone GetDeploymentZone(OfficerId officer);
bool IsZoneCellValidForUnit(Cell cell, OfficerId officer, ZoneCells which);
int CountValidZoneCells(OfficerId officer, ZoneCells which);

// Who stands where.

OfficerId GetUnitAtCell(Cell cell);
bool IsCellOccupied(Cell cell);
/// No unit and no fire.
bool IsCellFree(Cell cell);
void SetUnitAtCell(Cell cell, OfficerId officer);
/// Enters the unit in the grid at its own position.
void PutUnitOnGrid(OfficerId officer);
/// Empties the unit's cell, unless another unit holds it. The unit keeps its position.
void TakeUnitOffGrid(OfficerId officer);
void ClearUnitGrid();

// Flags.

bool IsCellBurning(Cell cell);
void SetCellBurning(Cell cell, bool burning);

bool IsCellInMoveRange(Cell cell);
void SetCellInMoveRange(Cell cell, bool in_range);
void ClearMoveRangeMarks();

/// The selection marker, which points out the units that may be chosen.
bool IsCellMarked(Cell cell);
void SetCellMarked(Cell cell, bool marked);

bool IsCellInSkillRange(Cell cell);
void SetCellInSkillRange(Cell cell, bool in_range);
void ClearSkillRangeMarks();

bool IsCellDeployable(Cell cell);
void SetCellDeployable(Cell cell, bool deployable);
void ClearDeployableMarks();

void ClearAllCellFlags();

// The attackers' supply depot.

/// `kNoCell` once it is lost.
Cell GetDepotPosition();
void SetDepotPosition(Cell cell);
bool IsCellDepot(Cell cell);

// Castles. A castle is known by its cell.

/// Records the first nine castle cells of the terrain, row by row, as not taken.
void ListCastleCells();
std::span<const BattleCastle> GetCastles();
/// Null when no castle is recorded there.
const BattleCastle* GetCastleAtCell(Cell cell);
bool IsUntakenCastleAt(Cell cell);
void MarkCastleTaken(Cell cell);
int CountUntakenCastles();

}  // namespace tessaral
