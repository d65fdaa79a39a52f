/*
 * Handles the commander's withdrawal menu and the retreat of a whole side. Each path first makes
 * sure that there is somewhere to go and that the player agrees, and returns false with the army
 * in place if not. In a full retreat the battle city's own officers share one chosen refuge, while
 * the others go back to their own cities. Unless the side is an allied one, its retreat also hands
 * the victory to the other camp.
 */
#include "battle/flow/withdrawal_commands.h"

#include <array>

#include "battle/presenter/help_topics.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/withdrawal.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/rules/ordering.h"
#include "core/script/format_message.h"
#include "framework/text/big5.h"
#include "messages/battle/withdrawal.h"

namespace tessaral {
namespace {

bool IsOfBattleCity(OfficerId officer) { return GetOfficerCity(officer) == BattleCity(); }

// Reports the lack of a city itself, so callers can simply give up on false.
bool RequireWithdrawalCity(OfficerId officer) {
    const bool cut_off = ListWithdrawalCities(officer).empty();
    if (cut_off) ReportNoWithdrawalCity(officer);
    return !cut_off;
}

/// None when the player calls the withdrawal off.
CityId ChooseWithdrawalCity(OfficerId officer) {
    // An officer from elsewhere goes home, so there is nothing to ask.
    if (!IsOfBattleCity(officer)) return GetOfficerCity(officer);
    for (;;) {
        const CityId city =
            BattleDialog().SelectCity(FormatMessage(msg::kWithdrawArmyWhereTitle), ListRetreatCities(officer));
        // An empty answer is returned only after a "yes" to stopping; a "no" opens the list of
        // cities again.
        if (!IsNoCity(city) || BattleDialog().AskYesNo("全軍停止撤退，\n可以嗎？"_big5)) return city;
    }
}

bool WithdrawOneUnit() {
    const HelpContextScope help(battle_help::kWithdrawUnit);
    // Units that have acted cannot be withdrawn singly, though a retreat of the whole army takes
    // them along.
    const OfficerList units = ListUnitsOnMap(GetCurrentSide(), Relation::kOwnSide, IsUnitNotActed);
    if (units.empty()) return false;
    const OfficerId unit =
        BattleDialog().SelectOfficer(FormatMessage(msg::kWithdrawWhomTitle), units, Cancelling::kAllowed);
    return !IsNoOfficer(unit) && WithdrawUnit(unit);
}

bool ConfirmWholeArmyWithdrawal() {
    const HelpContextScope help(battle_help::kWithdrawArmy);
    return BattleDialog().AskYesNo(FormatMessage(msg::kWithdrawArmyQuestion)) && WithdrawWholeArmy(GetCurrentSide());
}

bool SendWaitingOfficersAway() {
    const HelpContextScope help(battle_help::kWithdrawWaiting);
    return WithdrawWaitingOfficers();
}

}  // namespace

bool CommandWithdraw() {
    const HelpContextScope help(battle_help::kWithdraw);
    OfficerList units = GetSideUnits(GetCurrentSide());
    SortOfficersByAttribute(units, OfficerAttribute::kStatus);
    if (units.empty() || !RequireWithdrawalCity(units.front())) return false;

    constexpr std::array kRows{"單一部隊撤退"_big5, "全軍撤退"_big5, "待命武將撤退"_big5};
    // Must stay in step with the rows above, because the chosen row is used as the index.
    constexpr std::array kCommands{WithdrawOneUnit, ConfirmWholeArmyWithdrawal, SendWaitingOfficersAway};
    const bool officers_wait = GetCurrentSide() == Side::kDefender && !ListWaitingOfficers().empty();
    // The row for waiting officers comes last so that it can be cut off without shifting the
    // others: two rows remain, still 0 and 1.
    const std::optional<int> row =
        BattleOrders().PickFromListMenu(std::span(kRows).first(officers_wait ? kRows.size() : kRows.size() - 1));
    return row && kCommands[*row]();
}

bool WithdrawWholeArmy(Side side) {
    OfficerList units = ListUnitsOnMap(side, Relation::kOwnSide);
    // Only the battle city's own officers need a new home, so one of them is asked first.
    SortOfficersByAttribute(units, OfficerAttribute::kStatus);
    SortOfficersByKey(units, IsOfBattleCity);
    // Up to the choice of a refuge nothing has been moved, so the order can still be dropped.
    if (units.empty() || !RequireWithdrawalCity(units.front())) return false;
    // If the first unit is not of the battle city, none is, and no question is asked.
    const CityId refuge = ChooseWithdrawalCity(units.front());
    if (IsNoCity(refuge)) return false;

    SortOfficersByAttribute(units, OfficerAttribute::kValour);
    // Sorted last, so station decides who sounds the retreat; valour can matter only between
    // officers of equal station.
    SortOfficersByAttribute(units, OfficerAttribute::kStatus, SortOrder::kAscending);
    OfficerSays(units.front(), FormatMessage(msg::kSoundsRetreat));
    for (const OfficerId unit : units) RetreatUnitToCity(unit, IsOfBattleCity(unit) ? refuge : GetOfficerCity(unit));
    // The flight of an allied side does not decide the battle, as its camp's main side may fight
    // on.
    if (IsAlliedSide(side)) return true;

    if (side == Side::kDefender) {
        // Officers waiting in the city have no unit on the map, so the loop over the units does
        // not reach them; they try for the same refuge.
        for (const OfficerId officer : ListWaitingOfficers()) TryEscapeFromBattleCity(officer, refuge);
    }
    DecideBattle(OtherCamp(GetSideCamp(side)), BattleEndReason::kWithdrew);
    return true;
}

}  // namespace tessaral
