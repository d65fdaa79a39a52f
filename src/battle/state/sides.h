// The four armies of the battle in progress: their forces, units, prisoners and provisions.
#pragma once

#include <vector>

#include "battle/state/battle_state.h"

namespace tessaral {

/// None for an absent side.
ForceId GetSideForce(Side side);
void SetSideForce(Side side, ForceId force);
bool IsSidePresent(Side side);
/// The present sides, in turn order.
std::vector<Side> ListExistingSides();
/// None for an absent side.
OfficerId GetSideRuler(Side side);
ForceId GetCampMainForce(Camp camp);
bool IsSidePlayerControlled(Side side);

// In both lists a ruler goes first and anyone else last. The getters give copies, so that a loop may change the list.

/// Those on the field and those still marching.
OfficerList GetSideUnits(Side side);
void AddToSideUnits(Side side, OfficerId officer);
void RemoveFromSideUnits(Side side, OfficerId officer);

/// The officers whom this side has captured.
OfficerList GetSidePrisoners(Side side);
void AddToSidePrisoners(Side side, OfficerId officer);
void RemoveFromSidePrisoners(Side side, OfficerId officer);

// A main side's provisions feed its whole camp. They stay within 0..`kMaxSideProvisions`.

int GetSideProvisions(Side side);
void SetSideProvisions(Side side, int provisions);
int AddSideProvisions(Side side, int amount);
int SubtractSideProvisions(Side side, int amount);

}  // namespace tessaral
