/*
 * Routes a command chosen on the main screen to the code that runs it, through a table indexed by
 * command group. Handlers share one signature, so those for groups without sub-items ignore the
 * item number, and each one's result goes straight back to the caller.
 */
#include "strategy/turns/command_dispatch.h"

#include <array>

#include "core/records/ids.h"
#include "framework/text/big5.h"
#include "strategy/commands/city_affairs.h"
#include "strategy/commands/develop.h"
#include "strategy/commands/diplomacy.h"
#include "strategy/commands/invade.h"
#include "strategy/commands/military.h"
#include "strategy/commands/personnel.h"
#include "strategy/commands/plots.h"
#include "strategy/commands/postings.h"
#include "strategy/commands/recruiting.h"
#include "strategy/commands/system_command.h"
#include "ui/dialogs/message_box.h"
#include "ui/information/information_command.h"
#include "ui/main_screen/command_groups.h"
#include "ui/screen/help_context.h"

namespace tessaral {
namespace {

/// The panel is drawn anew after the battle, not now.
bool Invade(int /*item*/) {
    CommandInvade();
    return false;
}

bool ShowInformation(int /*item*/) {
    RunInformationCommand();
    return false;
}

// The answer is itself the result: yes gives true, and nothing else happens here.
bool AskRest(int /*item*/) { return AskYesNo("休息嗎？"_big5); }

/// In the order of `CommandGroup`.
constexpr std::array<bool (*)(int item), kCommandGroupCount> kMainCommandHandlers{
    [](int) { return CommandMoveOfficers(); },
    Invade,
    CommandPersonnelGroup,
    CommandAssignDuty,
    ShowInformation,
    CommandSystem,
    AskRest,
    CommandDiplomacy,
    CommandMilitaryGroup,
    CommandPlotGroup,
    CommandSearchRecruitGroup,
    CommandCityAffairsGroup,
    [](int) { return CommandDevelop(); },
};

}  // namespace

bool DispatchMainCommand(MainCommand command) {
    // Held in a named variable so that the help context lasts until the handler returns.
    const HelpContextScope help(GetCommandHelpContext(command));
    // The index is unchecked, so a new group needs its handler at the matching place in the table.
    return kMainCommandHandlers[ToNumber(command.group)](command.item);
}

}  // namespace tessaral
