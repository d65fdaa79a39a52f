/*
 * Runs the commander's menu and the delegation of units to the computer. Each command answers
 * whether the side's orders are over, and the menu passes that answer on. Giving the command away
 * and taking it back share one menu, fed by two constant records that differ in texts and in the
 * function applied. The delegated mark on each unit ties the parts together: orders end when no
 * undelegated unit is left on the map, and a wholly delegated side can be interrupted to take
 * units back.
 */
#include "battle/flow/commander_commands.h"

#include <array>

#include "battle/flow/withdrawal_commands.h"
#include "battle/presenter/help_topics.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/battle_end.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/script/format_message.h"
#include "framework/text/big5.h"
#include "messages/battle/orders.h"

namespace tessaral {
namespace {

/// None when the player cancels.
OfficerId SelectOwnUnit(Message<> title) {
    // With no unit on the map the dialogue is skipped and the result equals a cancel, so callers
    // need one check for both.
    const OfficerList units = ListUnitsOnMap(GetCurrentSide(), Relation::kOwnSide);
    return units.empty() ? kNoOfficer : BattleDialog().SelectOfficer(FormatMessage(title), units, Cancelling::kAllowed);
}

/// The delegation menu, for giving the command away or for taking it back.
struct Delegation {
    std::array<std::string_view, 2> rows;  ///< The whole side, one unit.
    Message<> question;
    Message<> report;
    // Serves the whole-side row only; a single unit is toggled by its own mark.
    void (*apply)(OfficerId unit);
};

constexpr Delegation kDelegating{
    {"全軍委任"_big5, "部隊委任"_big5}, msg::kDelegateSideQuestion, msg::kSideDelegated, SetUnitDelegated};
constexpr Delegation kRecalling{
    {"解除全軍委任"_big5, "解除部隊委任"_big5}, msg::kRecallSideQuestion, msg::kSideRecalled, ClearUnitDelegated};

bool DelegateWholeSide(const Delegation& delegation) {
    const HelpContextScope help(battle_help::kDelegateSide);
    if (!BattleDialog().AskYesNo(FormatMessage(delegation.question))) return false;
    // Covers the side's full unit list, not just the units on the map that the single-unit choice
    // offers.
    for (const OfficerId unit : GetSideUnits(GetCurrentSide())) delegation.apply(unit);
    ShowBattleMessage(FormatMessage(delegation.report));
    return true;
}

/// Toggles. True when that leaves the player no unit on the field.
bool DelegateOneUnit() {
    const HelpContextScope help(battle_help::kDelegateUnit);
    const OfficerId unit = SelectOwnUnit(msg::kDelegateUnitTitle);
    if (IsNoOfficer(unit)) return false;
    if (IsUnitDelegated(unit)) {
        ShowBattleMessage(FormatMessage(msg::kUnitRecalled));
        ClearUnitDelegated(unit);
    } else {
        ShowBattleMessage(FormatMessage(msg::kUnitDelegated));
        SetUnitDelegated(unit);
    }
    // Can be true only after delegating, since a unit just recalled is itself on the map and
    // undelegated.
    return ListUnitsOnMap(GetCurrentSide(), Relation::kOwnSide, IsUnitNotDelegated).empty();
}

bool DelegationMenu(const Delegation& delegation) {
    const std::optional<int> row = BattleOrders().PickFromListMenu(delegation.rows);
    // Closing the menu without a pick counts as false, like a refused question.
    return row && (*row == 0 ? DelegateWholeSide(delegation) : DelegateOneUnit());
}

bool IsWhollyDelegated(Side side) {
    // The first test keeps a side without units from passing as wholly delegated, because its list
    // of undelegated units is empty too.
    return !GetSideUnits(side).empty() && ListUnitsOfRelatedSides(side, Relation::kOwnSide, IsUnitNotDelegated).empty();
}

// The commands. Each is true when it ends the side's orders.

bool CommandUnitList() {
    const HelpContextScope help(battle_help::kUnitList);
    const OfficerId unit = SelectOwnUnit(msg::kUnitListTitle);
    if (!IsNoOfficer(unit)) {
        ShowUnitOfficerScreen(unit);
        BattleScreen().CenterMapOnCell(GetUnitPosition(unit));
        BattleScreen().FlashUnit(unit);
    }
    return false;
}

bool CommandFormationInfo() {
    const HelpContextScope help(battle_help::kFormationInfo);
    BattleDialog().ShowUnitFormations(GetSideForce(GetCurrentSide()));
    return false;
}

bool CommandDelegate() {
    const HelpContextScope help(battle_help::kDelegate);
    return DelegationMenu(kDelegating);
}

bool CommandEndOrders() {
    const HelpContextScope help(battle_help::kEndOrders);
    return BattleDialog().AskYesNo(FormatMessage(msg::kEndOrdersQuestion, GetSideRuler(GetCurrentSide())));
}

}  // namespace

bool CommanderMenu() {
    const HelpContextScope help(battle_help::kCommanderMenu);
    constexpr std::array kRows{"部隊一覽"_big5, "陣形情報"_big5, "委任"_big5, "撤退"_big5, "結束命令"_big5};
    // Indexed by the picked row, so the order must match `kRows` entry for entry.
    constexpr std::array kCommands{CommandUnitList, CommandFormationInfo, CommandDelegate, CommandWithdraw,
                                   CommandEndOrders};
    const std::optional<int> row = BattleOrders().PickFromListMenu(kRows);
    // Leaving the menu without a choice ends the orders only if the battle itself turns out to be
    // over.
    return row ? kCommands[*row]() : CheckBattleEnd();
}

void ShowUnitOfficerScreen(OfficerId officer) {
    BattleDialog().ShowUnitOfficerScreen(officer, AreSidesFriendly(GetUnitSide(officer), GetCurrentSide()));
}

void WatchDelegatedSide() {
    const Side side = GetCurrentSide();
    if (!IsSidePlayerControlled(side) || !IsWhollyDelegated(side) || !BattleOrders().WasInterruptRequested()) return;
    // Taking back one unit is no reason to stop: the player may want another one back, or all of them.
    while (!DelegationMenu(kRecalling)) {
        // Reached after a cancel, a refusal or a single recall; yes leaves the remaining units
        // delegated, no opens the menu again.
        if (BattleDialog().AskYesNo("不解除委任嗎？"_big5)) return;
    }
}

}  // namespace tessaral
