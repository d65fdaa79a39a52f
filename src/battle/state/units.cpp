/*
 * Keeps a record for each unit in the battle's array and reaches it through a slot number stored
 * with the officer. `AddBattleUnit` ties three places together: the array entry, the officer's
 * slot and the side's list. The accessors go through `Unit`, which turns the slot into a
 * reference, so they need no check of their own for an officer without a unit. Soldiers belong to
 * the officer and the wounded to the unit, so the fighting soldiers are worked out anew at each
 * call.
 */
#include "battle/state/units.h"

#include <algorithm>

#include "battle/state/field.h"
#include "battle/state/sides.h"
#include "core/records/officer.h"

namespace tessaral {
namespace {

constexpr int kFirstSlot = 1;
constexpr int kMarchingMovePoints = 10;

// Without a unit this hands out one shared dummy, reset at each such call, so a write to it is
// gone by the next read. Its stamina is 0 and its other fields have their defaults. Don't hold the
// reference across calls: the next officer without a unit gets the same object.
BattleUnit& Unit(OfficerId officer) {
    if (HasBattleUnit(officer)) return Battle().units[GetOfficerBattleUnit(officer) - kFirstSlot];
    static BattleUnit nobody;
    return nobody = {.stamina = 0};
}

// One bit for each trick, so that a single number holds them all: trick number 3 gives 1 << 3 = 8.
constexpr unsigned WarinessBit(Trick trick) { return 1U << ToNumber(trick); }

}  // namespace

bool AddBattleUnit(OfficerId officer, Side side, int arrival_delay, Zone zone) {
    auto& units = Battle().units;
    const auto free =
        std::find_if(units.begin(), units.end(), [](const BattleUnit& unit) { return IsNoOfficer(unit.officer); });
    // Leaves before the officer or the side's list is touched, so a failed call changes nothing.
    if (free == units.end()) return false;
    *free = {.officer = officer,
             .side = side,
             .move_points = kMarchingMovePoints,
             .arrival_delay = arrival_delay,
             .zone = zone,
             .delegated = !IsOfficerOfPlayerForce(officer)};
    // The stored number is the array index + 1: index 0 is stored as 1, and `Unit` takes the 1 off
    // again.
    SetOfficerBattleUnit(officer, static_cast<int>(free - units.begin()) + kFirstSlot);
    AddToSideUnits(side, officer);
    return true;
}

// Slots run from 1 to `kMaxBattleUnits`; a number outside that range, such as 0, means no unit.
// `Unit` relies on this check before it indexes the array.
bool HasBattleUnit(OfficerId officer) {
    const int slot = GetOfficerBattleUnit(officer);
    return slot >= kFirstSlot && slot < kFirstSlot + kMaxBattleUnits;
}

Side GetUnitSide(OfficerId officer) { return Unit(officer).side; }
// Changes the unit's record only; the list that `AddToSideUnits` fills is not touched here.
void SetUnitSide(OfficerId officer, Side side) { Unit(officer).side = side; }
Camp GetUnitCamp(OfficerId officer) { return GetSideCamp(GetUnitSide(officer)); }
bool IsUnitInDefenderCamp(OfficerId officer) { return GetUnitCamp(officer) == Camp::kDefenders; }
bool IsUnitInAttackerCamp(OfficerId officer) { return GetUnitCamp(officer) == Camp::kAttackers; }
bool IsUnitOfMainSide(OfficerId officer) { return IsMainSide(GetUnitSide(officer)); }
bool IsUnitOfAlliedSide(OfficerId officer) { return IsAlliedSide(GetUnitSide(officer)); }
bool AreSameCamp(OfficerId a, OfficerId b) { return GetUnitCamp(a) == GetUnitCamp(b); }
bool AreEnemyCamps(OfficerId a, OfficerId b) { return !AreSameCamp(a, b); }
bool IsPlayerUnit(OfficerId officer) { return IsOfficerOfPlayerForce(officer) && !IsUnitDelegated(officer); }

Cell GetUnitPosition(OfficerId officer) { return Unit(officer).cell; }
void SetUnitPosition(OfficerId officer, Cell cell) { Unit(officer).cell = cell; }
bool IsUnitOnMap(OfficerId officer) { return GetUnitPosition(officer) != kNoCell; }
// A unit with days still to wait is not present, even if it already has a cell.
bool IsUnitPresent(OfficerId officer) { return GetUnitArrivalDelay(officer) == 0 && IsUnitOnMap(officer); }
int UnitDistance(OfficerId a, OfficerId b) { return CellDistance(GetUnitPosition(a), GetUnitPosition(b)); }
Terrain GetTerrainUnderUnit(OfficerId officer) { return GetTerrainAt(GetUnitPosition(officer)); }
bool IsUnitOnTerrain(OfficerId officer, Terrain terrain) { return GetTerrainUnderUnit(officer) == terrain; }
bool IsUnitOnCastleCell(OfficerId officer) { return IsUnitOnTerrain(officer, Terrain::kCastle); }
bool IsUnitCellBurning(OfficerId officer) { return IsCellBurning(GetUnitPosition(officer)); }
Facing GetUnitFacing(OfficerId officer) { return Unit(officer).facing; }
void SetUnitFacing(OfficerId officer, Facing facing) { Unit(officer).facing = facing; }
Zone GetUnitZone(OfficerId officer) { return Unit(officer).zone; }
void SetUnitZone(OfficerId officer, Zone zone) { Unit(officer).zone = zone; }
int GetUnitArrivalDelay(OfficerId officer) { return Unit(officer).arrival_delay; }
void SetUnitArrivalDelay(OfficerId officer, int days) { Unit(officer).arrival_delay = days; }
int GetUnitMovePoints(OfficerId officer) { return Unit(officer).move_points; }
void SetUnitMovePoints(OfficerId officer, int points) { Unit(officer).move_points = points; }

int GetUnitWounded(OfficerId officer) { return Unit(officer).wounded; }
void SetUnitWounded(OfficerId officer, int wounded) { Unit(officer).wounded = wounded; }

// The cap keeps the wounded within the soldiers: with 500 soldiers and 450 wounded, 100 more give
// 500, not 550.
void AddUnitWounded(OfficerId officer, int wounded) {
    SetUnitWounded(officer, std::min(GetUnitWounded(officer) + wounded, GetOfficerSoldiers(officer)));
}

void ReduceUnitWounded(OfficerId officer, int healed) {
    SetUnitWounded(officer, std::max(GetUnitWounded(officer) - healed, 0));
}

// `SetUnitWounded` takes its number unchecked, so the wounded can exceed the soldiers; the floor
// then gives 0 instead of a negative number.
int GetUnitFightingSoldiers(OfficerId officer) {
    return std::max(GetOfficerSoldiers(officer) - GetUnitWounded(officer), 0);
}

bool HasFightingSoldiers(OfficerId officer) { return GetUnitFightingSoldiers(officer) > 0; }

// The loss falls on the fighting soldiers alone and any excess is dropped: of 1000 soldiers with
// 300 wounded, a loss of 900 takes the 700 fit ones and leaves 300.
int TakeSoldierLoss(OfficerId officer, int loss) {
    const int soldiers = std::max(GetUnitFightingSoldiers(officer) - loss, 0) + GetUnitWounded(officer);
    SetOfficerSoldiers(officer, soldiers);
    return soldiers;
}

// Whole tenths: 95 fighting soldiers give 9, while 7 give 0, which is raised to 1.
int UnitStrength(OfficerId officer) { return std::max(GetUnitFightingSoldiers(officer) / 10, 1); }

int GetUnitStamina(OfficerId officer) { return Unit(officer).stamina; }
// Adding and reducing both end here, so an amount that is too large stops at `kMaxStamina` or 0.
void SetUnitStamina(OfficerId officer, int stamina) { Unit(officer).stamina = std::clamp(stamina, 0, kMaxStamina); }
void AddUnitStamina(OfficerId officer, int amount) { SetUnitStamina(officer, GetUnitStamina(officer) + amount); }
void ReduceUnitStamina(OfficerId officer, int amount) { AddUnitStamina(officer, -amount); }
bool HasStamina(OfficerId officer, int needed) { return GetUnitStamina(officer) >= needed; }

bool IsUnitConfused(OfficerId officer) { return Unit(officer).confused; }
void SetUnitConfused(OfficerId officer) { Unit(officer).confused = true; }
void ClearUnitConfused(OfficerId officer) { Unit(officer).confused = false; }

bool IsUnitStuck(OfficerId officer) { return Unit(officer).stuck; }
void SetUnitStuck(OfficerId officer) { Unit(officer).stuck = true; }
void ClearUnitStuck(OfficerId officer) { Unit(officer).stuck = false; }

bool HasUnitActed(OfficerId officer) { return Unit(officer).acted; }
void MarkUnitActed(OfficerId officer) { Unit(officer).acted = true; }
void ClearUnitActed(OfficerId officer) { Unit(officer).acted = false; }
bool IsUnitNotActed(OfficerId officer) { return !HasUnitActed(officer); }
bool IsUnitReady(OfficerId officer) { return !IsUnitConfused(officer) && !HasUnitActed(officer); }

bool IsUnitDelegated(OfficerId officer) { return Unit(officer).delegated; }
void SetUnitDelegated(OfficerId officer) { Unit(officer).delegated = true; }
void ClearUnitDelegated(OfficerId officer) { Unit(officer).delegated = false; }
bool IsUnitNotDelegated(OfficerId officer) { return !IsUnitDelegated(officer); }

bool IsRapidAttackActive(OfficerId officer) { return Unit(officer).rapid_attack; }
void SetRapidAttack(OfficerId officer) { Unit(officer).rapid_attack = true; }
void ClearRapidAttack(OfficerId officer) { Unit(officer).rapid_attack = false; }

bool WasPersuasionTried(OfficerId officer) { return Unit(officer).persuasion_tried; }
void SetPersuasionTried(OfficerId officer) { Unit(officer).persuasion_tried = true; }

std::optional<AttackKind> GetUnitAttackKind(OfficerId officer) { return Unit(officer).planned_attack; }
void SetUnitAttackKind(OfficerId officer, std::optional<AttackKind> kind) { Unit(officer).planned_attack = kind; }

void MarkUnitWary(OfficerId officer, Trick trick) { Unit(officer).wariness |= WarinessBit(trick); }
bool TestUnitWary(OfficerId officer, Trick trick) { return (Unit(officer).wariness & WarinessBit(trick)) != 0; }
// A delegated unit of a player's force is not a player unit, so its marks do count.
bool IsUnitWaryOfSkill(OfficerId officer, Trick trick) {
    return !IsPlayerUnit(officer) && TestUnitWary(officer, trick);
}

}  // namespace tessaral
