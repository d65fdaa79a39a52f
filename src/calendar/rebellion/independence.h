// A city breaks away from its owner and becomes a force of its own.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// The quarterly step; true when a governor has declared himself independent.
bool RunGovernorIndependence();

/// It has a governor who is no ruler, no hermit, and nobody's secret man.
bool CanGovernorRebel(CityId city);

/// The first slot without a force; none when all are taken.
ForceId FindFreeForceSlot();

/// The governor of the city founds a force in the free slot. See also calendar/upheaval.h.
void MakeGovernorIndependent(CityId city, OfficerId governor, ForceId new_force);

// The steps that revolts and uprisings share with it.

/// He becomes a ruler, with a name to match his fame and the city's share of its owner's gold and provisions.
void FoundBreakawayForce(CityId city, OfficerId ruler, ForceId new_force);
/// Hands over the city, whose serving list the new ruler heads. Its other officers follow him or leave.
void SettleIndependentCity(CityId city, OfficerId ruler, ForceId new_force, ForceId old_force);
/// He leads as much of what he may lead as his charm attracts.
void RaiseRebelTroops(OfficerId officer);
void SetIndependenceHostility(ForceId old_force, ForceId new_force);
/// A serving officer becomes free in that city.
void SendOfficerAway(OfficerId officer, ForceId shunned, CityId destination);

}  // namespace tessaral
