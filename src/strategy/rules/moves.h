// Moving officers to another city of their force, or into an empty one.
#pragma once

#include "core/records/ids.h"
#include "strategy/rules/tasks.h"

namespace tessaral {

constexpr int kMoveVigour = 25;
constexpr int kMoveExperience = 200;

/// The force's own cities and the unowned ones that can be reached through its land from another of the sources.
CityList ListMoveTargets(ForceId force, const CityList& sources);
CityList ListMoveTargetsFromCity(CityId city);
/// Those of the sources who have a way to the target; the tired among them are marked unselectable.
OfficerList ListMovableOfficers(CityId target, const CityList& sources);

/// Uses a command. Cities that have lost their governor get a new one.
void MoveOfficersEffect(CityId target, const OfficerList& officers);

}  // namespace tessaral
