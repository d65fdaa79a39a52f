// How far the cities lie from one another, and which can reach or attack which.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// Which cities a march may pass through. Its last step may enter any city.
enum class MarchMode {
    kAnyRoad,     ///< 0
    kOwnLand,     ///< 1: those of the starting city's owner.
    kAlliedLand,  ///< 2: his and his allies'.
};

constexpr int kUnreachable = -1;
constexpr int kMarchDaysPerStep = 5;

/// Works out the distances and the borders anew. The rules call it whenever a city or an alliance changes.
void RebuildCityNetwork();

/// In steps, or kUnreachable.
int GetCityDistance(CityId from, CityId to, MarchMode mode);
/// Overrides one kAlliedLand distance until the next rebuild.
void SetAlliedDistance(CityId from, CityId to, int steps);

bool AreCitiesAdjacent(CityId a, CityId b);
/// One force owns both, and a way between them.
bool IsConnectedOwnCity(CityId from, CityId to);
/// `to` belongs to a force that is neither `from`'s owner nor his ally, and lies next to his land.
bool IsAttackableCity(CityId from, CityId to);
bool DoesForceBorderCity(ForceId force, CityId city);
bool CanForceAttackCity(ForceId force, CityId city);

/// The steps that delay an army: the force in turn attacks a neighbour in 0, everybody else counts every step.
/// Negative (-1 or -2) when there is no way.
int RouteStepsBetweenCities(CityId from, CityId to);
/// Days until he arrives; negative when there is no way.
int MarchDaysFromCity(OfficerId officer, CityId target);
/// To BattleCity.
int MarchDaysToTarget(OfficerId officer);

}  // namespace tessaral
