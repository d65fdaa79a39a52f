// A battle unit, reached through its officer. An officer without a unit reads as a fresh unit of the defending side
// that is off the map, and writes to him are ignored.
#pragma once

#include <optional>

#include "battle/state/battle_state.h"

namespace tessaral {

/// Gives the officer the first free unit, off the map and rested, at the end of the side's list; a computer force's
/// unit is delegated. False when all units are in use.
bool AddBattleUnit(OfficerId officer, Side side, int arrival_delay, Zone zone);
bool HasBattleUnit(OfficerId officer);

// Allegiance.

Side GetUnitSide(OfficerId officer);
void SetUnitSide(OfficerId officer, Side side);
Camp GetUnitCamp(OfficerId officer);
bool IsUnitInDefenderCamp(OfficerId officer);
bool IsUnitInAttackerCamp(OfficerId officer);
bool IsUnitOfMainSide(OfficerId officer);
bool IsUnitOfAlliedSide(OfficerId officer);
bool AreSameCamp(OfficerId a, OfficerId b);
bool AreEnemyCamps(OfficerId a, OfficerId b);
/// The person at the keyboard commands it: it is of a player's force and not delegated.
bool IsPlayerUnit(OfficerId officer);

// Place.

Cell GetUnitPosition(OfficerId officer);
/// Leaves the grid of occupants alone; see `PutUnitOnGrid` and `PlaceUnitOnCell`.
void SetUnitPosition(OfficerId officer, Cell cell);
bool IsUnitOnMap(OfficerId officer);
/// Arrived and on the map.
bool IsUnitPresent(OfficerId officer);
/// 0 when either is off the map.
int UnitDistance(OfficerId a, OfficerId b);
Terrain GetTerrainUnderUnit(OfficerId officer);
bool IsUnitOnTerrain(OfficerId officer, Terrain terrain);
bool IsUnitOnCastleCell(OfficerId officer);
bool IsUnitCellBurning(OfficerId officer);
Facing GetUnitFacing(OfficerId officer);
void SetUnitFacing(OfficerId officer, Facing facing);
Zone GetUnitZone(OfficerId officer);
void SetUnitZone(OfficerId officer, Zone zone);
int GetUnitArrivalDelay(OfficerId officer);
void SetUnitArrivalDelay(OfficerId officer, int days);
int GetUnitMovePoints(OfficerId officer);
void SetUnitMovePoints(OfficerId officer, int points);

// Soldiers and stamina.

int GetUnitWounded(OfficerId officer);
void SetUnitWounded(OfficerId officer, int wounded);
/// At most all of his soldiers.
void AddUnitWounded(OfficerId officer, int wounded);
void ReduceUnitWounded(OfficerId officer, int healed);
/// His soldiers less the wounded.
int GetUnitFightingSoldiers(OfficerId officer);
bool HasFightingSoldiers(OfficerId officer);
/// So many of the fighting soldiers die or run away. Gives the soldiers left, the wounded included.
int TakeSoldierLoss(OfficerId officer, int loss);
/// A tenth of the fighting soldiers, at least 1.
int UnitStrength(OfficerId officer);

int GetUnitStamina(OfficerId officer);
void SetUnitStamina(OfficerId officer, int stamina);
void AddUnitStamina(OfficerId officer, int amount);
void ReduceUnitStamina(OfficerId officer, int amount);
bool HasStamina(OfficerId officer, int needed);

// Condition.

bool IsUnitConfused(OfficerId officer);
void SetUnitConfused(OfficerId officer);
void ClearUnitConfused(OfficerId officer);

bool IsUnitStuck(OfficerId officer);
void SetUnitStuck(OfficerId officer);
void ClearUnitStuck(OfficerId officer);

bool HasUnitActed(OfficerId officer);
void MarkUnitActed(OfficerId officer);
void ClearUnitActed(OfficerId officer);
bool IsUnitNotActed(OfficerId officer);
/// Neither confused nor done for the day.
bool IsUnitReady(OfficerId officer);

bool IsUnitDelegated(OfficerId officer);
void SetUnitDelegated(OfficerId officer);
void ClearUnitDelegated(OfficerId officer);
bool IsUnitNotDelegated(OfficerId officer);

bool IsRapidAttackActive(OfficerId officer);
void SetRapidAttack(OfficerId officer);
void ClearRapidAttack(OfficerId officer);

bool WasPersuasionTried(OfficerId officer);
void SetPersuasionTried(OfficerId officer);

/// The attack that the computer means this unit to make after its move.
std::optional<AttackKind> GetUnitAttackKind(OfficerId officer);
void SetUnitAttackKind(OfficerId officer, std::optional<AttackKind> kind);

void MarkUnitWary(OfficerId officer, Trick trick);
bool TestUnitWary(OfficerId officer, Trick trick);
/// The units that a person commands never count as wary.
bool IsUnitWaryOfSkill(OfficerId officer, Trick trick);

}  // namespace tessaral
