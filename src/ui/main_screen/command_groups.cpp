/*
 * Holds the fixed table of command groups, with each group's place, faces, help context and items,
 * and answers questions about it. An item is known by its position in its group, and the popup
 * builds its command codes from that position. The order within the arrays therefore ties
 * pictures, commands and help contexts together.
 */
#include "ui/main_screen/command_groups.h"

#include "core/records/game_state.h"
#include "ui/art/button_sheet.h"

namespace tessaral {
namespace {

constexpr const SheetLayout& kSheet = kButtonSheet;

constexpr SheetPicture kPersonnelItems[] = {kSheet["reward_gold"], kSheet["treasure"], kSheet["appointments"],
                                            kSheet["distribute_reserve"], kSheet["banquet"]};
// The special duty must stay last, because ListGroupItems leaves it out by dropping the final
// entry.
constexpr SheetPicture kDutyItems[] = {kSheet["duty_military"],  kSheet["duty_personnel"], kSheet["duty_domestic"],
                                       kSheet["duty_diplomacy"], kSheet["plots"],          kSheet["duty_special"]};
constexpr SheetPicture kSystemItems[] = {kSheet["settings"], kSheet["save"], kSheet["load"], kSheet["end_game"]};
constexpr SheetPicture kDiplomacyItems[] = {kSheet["alliance"],      kSheet["joint_operation"],
                                            kSheet["goodwill_gift"], kSheet["demand_surrender"],
                                            kSheet["joint_weapon"],  kSheet["request_aid"]};
constexpr SheetPicture kMilitaryItems[] = {kSheet["conscript"], kSheet["volunteers"], kSheet["train"],
                                           kSheet["plunder"]};
constexpr SheetPicture kPlotItems[] = {kSheet["win_defector"], kSheet["incite_governor"], kSheet["incite_riot"],
                                       kSheet["sabotage"], kSheet["rumours"]};
constexpr SheetPicture kSearchItems[] = {kSheet["search"], kSheet["recruit"]};
constexpr SheetPicture kCityAffairsItems[] = {kSheet["plant_agent"], kSheet["send_to_train"], kSheet["trade"],
                                              kSheet["inspect"]};

// Indexed by the number of the CommandGroup, so the rows must keep the order of that enumeration.
// A group without items is a command in itself.
constexpr CommandGroupLook kGroups[kCommandGroupCount] = {
    {{10, 120}, kSheet.Faces("group_move"), 4270, {}},
    {{46, 120}, kSheet.Faces("group_invade"), 4280, {}},
    {{82, 120}, kSheet.Faces("group_personnel"), 4300, kPersonnelItems},
    {{118, 120}, kSheet.Faces("group_duty"), 4360, kDutyItems},
    {{154, 120}, kSheet.Faces("group_information"), 4430, {}},
    {{190, 120}, kSheet.Faces("group_system"), 4510, kSystemItems},
    {{226, 120}, kSheet.Faces("group_rest"), 4560, {}},
    {{20, 196}, kSheet.Faces("group_diplomacy"), 4670, kDiplomacyItems},
    {{216, 196}, kSheet.Faces("group_military"), 4580, kMilitaryItems},
    {{12, 228}, kSheet.Faces("group_plots"), 4740, kPlotItems},
    {{224, 228}, kSheet.Faces("group_search"), 4630, kSearchItems},
    {{4, 260}, kSheet.Faces("group_city_affairs"), 4800, kCityAffairsItems},
    {{232, 260}, kSheet.Faces("group_develop"), 4660, {}},
};

// The distance between the help contexts of neighbouring items. The six duties use 4370 to 4420
// after their group's 4360, just short of the next group at 4430, so a seventh would run into it.
constexpr int kHelpContextStep = 10;

/// The last of the duties is given out only at the start of a year or of a game.
bool IsSpecialDutyOnOffer() { return GetMonth() == 1 || GetTurnCounter() == 1; }

}  // namespace

const CommandGroupLook& GetCommandGroupLook(CommandGroup group) { return kGroups[ToNumber(group)]; }

int GetCommandHelpContext(MainCommand command) {
    const CommandGroupLook& look = GetCommandGroupLook(command.group);
    // A group with items keeps the first number for itself and its items start one step later:
    // item 2 of the group at 4300 gets 4300 + 10 + 20 = 4330. In a group without items, item 0 has
    // the group's own number, such as 4270.
    const int first_item = look.help_context + (look.items.empty() ? 0 : kHelpContextStep);
    return first_item + kHelpContextStep * command.item;
}

std::span<const SheetPicture> ListGroupItems(CommandGroup group) {
    const std::span<const SheetPicture> items = GetCommandGroupLook(group).items;
    // Dropping from the end leaves the positions of the other five duties unchanged, and with them
    // their command codes and help contexts. The result is a view into the constant table, so it
    // stays valid after the call.
    return group == CommandGroup::kDuty && !IsSpecialDutyOnOffer() ? items.first(items.size() - 1) : items;
}

}  // namespace tessaral
