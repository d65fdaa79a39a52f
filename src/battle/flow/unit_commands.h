// The icon menu of one unit: skills, facing, formation, persuasion, rapid attack, rouse, uprising and volley.
#pragma once

#include <vector>

#include "battle/presenter/icons.h"
#include "core/records/ids.h"

namespace tessaral {

struct UnitCommand {
    BattleIcon icon;
    int help_topic;
    bool (*is_enabled)(OfficerId officer);
    /// True when the command took place.
    bool (*run)(OfficerId officer);
    /// The unit stays selected and keeps its action.
    bool is_free = false;
};

/// The commands open to the unit, in menu order.
std::vector<UnitCommand> UnitCommandMenu(OfficerId officer);

void RunUnitCommand(OfficerId officer, const UnitCommand& command);

}  // namespace tessaral
