// The skills that a player can order, each with its test and its dialog. The files beside this one hold the rules:
// `CanUse...` tests, `Use...` asks the player and is true when the skill took place, and the rest are the targets,
// chances and effects that the computer player calls too.
#pragma once

#include <span>

#include "battle/presenter/icons.h"
#include "core/records/ids.h"

namespace tessaral {

struct SkillEntry {
    BattleIcon icon;
    int help_topic;
    bool (*can_use)(OfficerId caster);
    bool (*use)(OfficerId caster);
};

/// In menu order; the last entry opens the special attacks.
std::span<const SkillEntry> SkillTable();

}  // namespace tessaral
