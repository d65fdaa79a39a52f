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

bool AskRest(int /*item*/) { return AskYesNo("休息嗎？"_big5); }

struct CommandGroupEntry {
    bool (*handler)(int item);
    /// Of its first item; those of the others follow at `kHelpContextStep`.
    int help_context;
};

constexpr int kHelpContextStep = 10;

/// In the order of `CommandGroup`.
constexpr std::array<CommandGroupEntry, kCommandGroupCount> kMainCommandTable{{
    {[](int) { return CommandMoveOfficers(); }, 4270},
    {Invade, 4280},
    {CommandPersonnelGroup, 4310},
    {CommandAssignDuty, 4370},
    {ShowInformation, 4430},
    {CommandSystem, 4520},
    {AskRest, 4560},
    {CommandDiplomacy, 4680},
    {CommandMilitaryGroup, 4590},
    {CommandPlotGroup, 4750},
    {CommandSearchRecruitGroup, 4640},
    {CommandCityAffairsGroup, 4810},
    {[](int) { return CommandDevelop(); }, 4660},
}};

}  // namespace

bool DispatchMainCommand(MainCommand command) {
    const CommandGroupEntry& group = kMainCommandTable[ToNumber(command.group)];
    const HelpContextScope help(group.help_context + kHelpContextStep * command.item);
    return group.handler(command.item);
}

}  // namespace tessaral
