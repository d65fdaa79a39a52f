/*
 * Keeps each army's force, units, prisoners and provisions in its side record within the shared
 * battle state. All access goes through one lookup by side, and a side counts as present while its
 * record names a force. Units and prisoners share one insertion rule, and every change of
 * provisions passes through the same clamp.
 */
#include "battle/state/sides.h"

#include <algorithm>

#include "core/records/force.h"
#include "core/records/officer.h"

namespace tessaral {
namespace {

// Counts from kDefender, so that the first side has index 0 whatever its enum number; at() rejects
// an index outside the records.
BattleSide& GetSideRecord(Side side) { return Battle().sides.at(ToNumber(side) - ToNumber(Side::kDefender)); }

// Does not look for duplicates: an officer added twice is listed twice, though removal erases
// every copy.
void Enlist(OfficerList& list, OfficerId officer) {
    list.insert(IsOfficerRuler(officer) ? list.begin() : list.end(), officer);
}

}  // namespace

ForceId GetSideForce(Side side) { return GetSideRecord(side).force; }
void SetSideForce(Side side, ForceId force) { GetSideRecord(side).force = force; }
bool IsSidePresent(Side side) { return !IsNoForce(GetSideForce(side)); }

std::vector<Side> ListExistingSides() {
    std::vector<Side> sides;
    std::copy_if(kAllSides.begin(), kAllSides.end(), std::back_inserter(sides), IsSidePresent);
    return sides;
}

OfficerId GetSideRuler(Side side) { return GetForceRuler(GetSideForce(side)); }
ForceId GetCampMainForce(Camp camp) { return GetSideForce(MainSide(camp)); }
bool IsSidePlayerControlled(Side side) { return IsPlayerForce(GetSideForce(side)); }

OfficerList GetSideUnits(Side side) { return GetSideRecord(side).units; }
void AddToSideUnits(Side side, OfficerId officer) { Enlist(GetSideRecord(side).units, officer); }
void RemoveFromSideUnits(Side side, OfficerId officer) { std::erase(GetSideRecord(side).units, officer); }

OfficerList GetSidePrisoners(Side side) { return GetSideRecord(side).prisoners; }
void AddToSidePrisoners(Side side, OfficerId officer) { Enlist(GetSideRecord(side).prisoners, officer); }
void RemoveFromSidePrisoners(Side side, OfficerId officer) { std::erase(GetSideRecord(side).prisoners, officer); }

int GetSideProvisions(Side side) { return GetSideRecord(side).provisions; }

void SetSideProvisions(Side side, int provisions) {
    GetSideRecord(side).provisions = std::clamp(provisions, 0, kMaxSideProvisions);
}

// Returns the stock after clamping, not the amount moved. Taking 250 from 100 leaves and returns
// 0, so a caller that needs the shortfall must compare beforehand.
int AddSideProvisions(Side side, int amount) {
    SetSideProvisions(side, GetSideProvisions(side) + amount);
    return GetSideProvisions(side);
}

int SubtractSideProvisions(Side side, int amount) { return AddSideProvisions(side, -amount); }

}  // namespace tessaral
