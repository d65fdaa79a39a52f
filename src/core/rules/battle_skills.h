// The skills that an officer can use in the coming battle: those he has learned and those his treasures lend him.
#pragma once

#include "core/records/ids.h"
#include "core/records/skills.h"

namespace tessaral {

/// The two maps grant their skills only when BattleCity lies in the region that they show.
bool HasItemGrantedSkill(OfficerId officer, Skill skill);
bool OfficerHasBattleSkill(OfficerId officer, Skill skill);

}  // namespace tessaral
