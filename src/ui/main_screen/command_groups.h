// What the player sees of each group of commands: its button on the command panel and the icons of its pop-up.
#pragma once

#include <span>

#include "framework/base/geometry.h"
#include "ui/art/sheet_layout.h"
#include "ui/main_screen/main_command.h"

namespace tessaral {

struct CommandGroupLook {
    Point position;
    ButtonFaces faces;
    /// Of the group's pop-up, or of its one command.
    int help_context = 0;
    std::span<const SheetPicture> items;
};

const CommandGroupLook& GetCommandGroupLook(CommandGroup group);

/// The help topic while the command runs. The items of a pop-up follow the pop-up's own topic, ten apart.
int GetCommandHelpContext(MainCommand command);

/// The ruler's own commands, in a row above the hall. The others stand beside the officials who carry them out.
constexpr bool IsCourtGroup(CommandGroup group) { return group <= CommandGroup::kRest; }

/// The icons of the items on offer this month; none for a group that is one command.
std::span<const SheetPicture> ListGroupItems(CommandGroup group);

}  // namespace tessaral
