// The game's own tables, looked up by the names that the sources use.
#pragma once

#include <string>

#include "core/records/formations.h"
#include "core/records/ids.h"
#include "core/records/skills.h"
#include "core/records/weapons.h"
#include "tools/data/world/field.h"

namespace tessaral::tools {

Skill ReadSkill(const Field& name);
Formation ReadFormation(const Field& name);
Weapon ReadWeapon(const Field& name);
RankId ReadRank(const Field& name);
ItemId FindTreasure(const std::string& name, const Field& where);

}  // namespace tessaral::tools
