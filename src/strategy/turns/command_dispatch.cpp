#include "strategy/turns/command_dispatch.h"

#include <array>

#include "core/records/ids.h"
#include "framework/text/big5.h"
#include "strategy/commands/city_affairs.h"
#include "strategy/commands/diplomacy.h"
#include "strategy/commands/plots.h"
#include "strategy/commands/system_command.h"
#include "ui/dialogs/message_box.h"
#include "ui/information/information_command.h"
#include "ui/screen/help_context.h"

namespace tessaral {
namespace {

bool NotBuilt(int /*item*/) { return false; }  // STUB: goes with the last of its uses below.

bool ShowInformation(int /*item*/) {
    RunInformationCommand();
    return false;
}

bool AskRest(int /*item*/) { return AskYesNo("休息嗎？"_big5); }

struct CommandGroupEntry {
    bool (*handler)(int item);
    /// Of its first item; those of the others follow at `kHelpContextStep`.
    int help_context;
};

constexpr int kHelpContextStep = 10;

/// In the order of `CommandGroup`.
constexpr std::array<CommandGroupEntry, kCommandGroupCount> kMainCommandTable{{
    {NotBuilt, 4270},  // STUB: CommandMoveOfficers
    {NotBuilt, 4280},  // STUB: CommandInvade
    {NotBuilt, 4310},  // STUB: CommandPersonnelGroup
    {NotBuilt, 4370},  // STUB: CommandAssignDuty
    {ShowInformation, 4430},
    {CommandSystem, 4520},
    {AskRest, 4560},
    {CommandDiplomacy, 4680},
    {NotBuilt, 4590},  // STUB: CommandMilitaryGroup
    {CommandPlotGroup, 4750},
    {NotBuilt, 4640},  // STUB: CommandSearchRecruitGroup
    {CommandCityAffairsGroup, 4810},
    {NotBuilt, 4660},  // STUB: CommandDevelop
}};

}  // namespace

bool DispatchMainCommand(MainCommand command) {
    const CommandGroupEntry& group = kMainCommandTable[ToNumber(command.group)];
    const HelpContextScope help(group.help_context + kHelpContextStep * command.item);
    return group.handler(command.item);
}

}  // namespace tessaral
