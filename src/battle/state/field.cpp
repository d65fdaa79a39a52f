/*
 * Reads and changes the cells of the battle held in the shared state that Battle() returns.
 * Terrain, zones, occupants and flags lie in separate grids, and each access by cell tests the map
 * bounds first because the grids themselves do not. The occupants grid and a unit's own position
 * are separate records that callers must keep in step. Castles are kept in a list made from the
 * terrain, which has to be filled before the castle queries can find anything.
 */
#include "battle/state/field.h"

#include <algorithm>

#include "battle/state/units.h"
#include "core/records/city.h"
#include "core/records/officer.h"

namespace tessaral {
namespace {

constexpr int kMaxTerrainDefence = 25;

using Flag = bool CellFlags::*;

// The bounds test must come first, since indexing the grid with kNoCell would reach outside its
// array.
bool TestCellFlag(Cell cell, Flag flag) { return IsOnMap(cell) && Battle().flags[cell].*flag; }

void SetCellFlag(Cell cell, Flag flag, bool value) {
    if (IsOnMap(cell)) Battle().flags[cell].*flag = value;
}

void ClearCellFlagEverywhere(Flag flag) {
    for (CellFlags& flags : Battle().flags.cells) flags.*flag = false;
}

/// A castle is as strong as its city's walls, and ships make poor use of them.
int GetCastleDefence(TerrainType family) {
    // City defence 700 gives 700 / 70 + 11 = 21, or 10 for a water formation. The result may
    // exceed 25 here; GetTerrainDefence applies the limit after the halving.
    const int defence = GetCityDefence(BattleCity()) / 70 + 11;
    return family == TerrainType::kWater ? defence / 2 : defence;
}

}  // namespace

Terrain GetTerrainAt(Cell cell) { return IsOnMap(cell) ? Battle().terrain[cell] : Terrain::kObstacle; }

void SetTerrainAt(Cell cell, Terrain terrain) {
    if (IsOnMap(cell)) Battle().terrain[cell] = terrain;
}

bool IsCellPassable(Cell cell) { return IsPassable(GetTerrainAt(cell)); }
bool IsCastleCell(Cell cell) { return GetTerrainAt(cell) == Terrain::kCastle; }

int GetTerrainDefence(OfficerId officer, Cell cell) {
    const TerrainType family = GetOfficerFormationTerrain(officer);
    const int defence =
        IsCastleCell(cell) ? GetCastleDefence(family) : GetBaseTerrainDefence(family, GetTerrainAt(cell));
    return std::min(defence, kMaxTerrainDefence);
}

Zone GetZoneAt(Cell cell) { return IsOnMap(cell) ? Battle().zones[cell] : kNoZone; }

bool IsZoneCellValid(Cell cell, Zone zone, ZoneCells which) {
    // Callers ask for the defenders' area as 6; asking for 7..10 is refused even though cells
    // carry those numbers.
    if (zone > kDefenderZone || (which == ZoneCells::kFreeOnly && !IsCellFree(cell))) return false;
    const Zone here = GetZoneAt(cell);
    // The first test drops kNoZone, which as 255 would otherwise be lowered to 6 and pass as
    // defenders' ground. A cell in zone 8 counts as 6, while one in zone 3 stays 3.
    return here <= kInnermostDefenderZone && std::min(here, kDefenderZone) == zone;
}

Zone GetDeploymentZone(OfficerId officer) {
    return IsUnitInDefenderCamp(officer) ? kDefenderZone : GetUnitZone(officer);
}

bool IsZoneCellValidForUnit(Cell cell, OfficerId officer, ZoneCells which) {
    return IsZoneCellValid(cell, GetDeploymentZone(officer), which);
}

int CountValidZoneCells(OfficerId officer, ZoneCells which) {
    return static_cast<int>(std::count_if(kAllCells.begin(), kAllCells.end(),
                                          [&](Cell cell) { return IsZoneCellValidForUnit(cell, officer, which); }));
}

OfficerId GetUnitAtCell(Cell cell) { return IsOnMap(cell) ? Battle().occupants[cell] : kNoOfficer; }
bool IsCellOccupied(Cell cell) { return !IsNoOfficer(GetUnitAtCell(cell)); }
bool IsCellFree(Cell cell) { return !IsCellOccupied(cell) && !IsCellBurning(cell); }

// Changes the grid alone and overwrites any occupant; the unit's stored position is not touched.
void SetUnitAtCell(Cell cell, OfficerId officer) {
    if (IsOnMap(cell)) Battle().occupants[cell] = officer;
}

// Reads the unit's current position, so a move takes the unit off the grid before changing its
// position and puts it back afterwards. In another order the old cell would still name the unit.
void PutUnitOnGrid(OfficerId officer) { SetUnitAtCell(GetUnitPosition(officer), officer); }

void TakeUnitOffGrid(OfficerId officer) {
    const Cell cell = GetUnitPosition(officer);
    // Another unit may have been entered in this cell meanwhile, and its entry must survive.
    if (GetUnitAtCell(cell) == officer) SetUnitAtCell(cell, kNoOfficer);
}

void ClearUnitGrid() { Battle().occupants.Fill(kNoOfficer); }

bool IsCellBurning(Cell cell) { return TestCellFlag(cell, &CellFlags::burning); }
void SetCellBurning(Cell cell, bool burning) { SetCellFlag(cell, &CellFlags::burning, burning); }

bool IsCellInMoveRange(Cell cell) { return TestCellFlag(cell, &CellFlags::in_move_range); }
void SetCellInMoveRange(Cell cell, bool in_range) { SetCellFlag(cell, &CellFlags::in_move_range, in_range); }
void ClearMoveRangeMarks() { ClearCellFlagEverywhere(&CellFlags::in_move_range); }

bool IsCellMarked(Cell cell) { return TestCellFlag(cell, &CellFlags::marked); }
void SetCellMarked(Cell cell, bool marked) { SetCellFlag(cell, &CellFlags::marked, marked); }

bool IsCellInSkillRange(Cell cell) { return TestCellFlag(cell, &CellFlags::in_skill_range); }
void SetCellInSkillRange(Cell cell, bool in_range) { SetCellFlag(cell, &CellFlags::in_skill_range, in_range); }
void ClearSkillRangeMarks() { ClearCellFlagEverywhere(&CellFlags::in_skill_range); }

bool IsCellDeployable(Cell cell) { return TestCellFlag(cell, &CellFlags::deployable); }
void SetCellDeployable(Cell cell, bool deployable) { SetCellFlag(cell, &CellFlags::deployable, deployable); }
void ClearDeployableMarks() { ClearCellFlagEverywhere(&CellFlags::deployable); }

// Unlike the clearing functions for single marks, this also puts out every fire.
void ClearAllCellFlags() { Battle().flags.Fill({}); }

Cell GetDepotPosition() { return Battle().depot; }
void SetDepotPosition(Cell cell) { Battle().depot = cell; }
// A lost depot is kNoCell, so without the map test kNoCell would compare equal to it and count as
// a depot.
bool IsCellDepot(Cell cell) { return IsOnMap(cell) && cell == GetDepotPosition(); }

// Starts the list afresh, which forgets the castles already taken. Later changes of terrain do not
// reach the list until this runs again.
void ListCastleCells() {
    std::vector<BattleCastle>& castles = Battle().castles;
    castles.clear();
    for (const Cell cell : kAllCells) {
        if (IsCastleCell(cell) && castles.size() < kMaxCastles) castles.push_back({cell});
    }
}

std::span<const BattleCastle> GetCastles() { return Battle().castles; }

// Searches the recorded list, not the terrain, so a castle cell beyond the recording limit gives
// null. The pointer leads into the list and must not be kept across ListCastleCells.
const BattleCastle* GetCastleAtCell(Cell cell) {
    for (const BattleCastle& castle : GetCastles()) {
        if (castle.cell == cell) return &castle;
    }
    return nullptr;
}

bool IsUntakenCastleAt(Cell cell) {
    const BattleCastle* castle = GetCastleAtCell(cell);
    return castle != nullptr && !castle->taken;
}

void MarkCastleTaken(Cell cell) {
    for (BattleCastle& castle : Battle().castles) {
        if (castle.cell == cell) castle.taken = true;
    }
}

int CountUntakenCastles() {
    const auto castles = GetCastles();
    return static_cast<int>(
        std::count_if(castles.begin(), castles.end(), [](const BattleCastle& castle) { return !castle.taken; }));
}

}  // namespace tessaral
