/*
 * Runs a human side's orders as two nested dialogs: the outer one lets the player look round the
 * map until he picks a ready unit, the inner one offers that unit's commands, attacks and moves.
 * RunPlayerSide alternates between them and looks for the end of the battle after each unit. The
 * inner dialog can switch to another unit, so what follows it must use the unit that it returns,
 * not the one it was given.
 */
#include "battle/flow/player_orders.h"

#include <vector>

#include "battle/flow/commander_commands.h"
#include "battle/flow/unit_commands.h"
#include "battle/presenter/help_topics.h"
#include "battle/presenter/highlights.h"
#include "battle/presenter/presenter.h"
#include "battle/rules/abilities.h"
#include "battle/rules/attacks.h"
#include "battle/rules/battle_end.h"
#include "battle/rules/captures.h"
#include "battle/rules/movement.h"
#include "battle/state/sides.h"
#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "core/script/format_message.h"
#include "framework/text/big5.h"
#include "messages/battle/field.h"
#include "messages/battle/orders.h"

namespace tessaral {
namespace {

// Units that are off the map or not the player's are left out, so they do not keep the side's
// orders open.
bool AreOrdersDone() {
    const auto awaits_orders = [](OfficerId unit) { return IsPlayerUnit(unit) && !HasUnitActed(unit); };
    return ListUnitsOnMap(GetCurrentSide(), Relation::kOwnSide, awaits_orders).empty();
}

bool CanSelectUnit(OfficerId unit) { return GetUnitSide(unit) == GetCurrentSide() && IsUnitReady(unit); }

/// Lets the player look round the field until he picks a unit to act; none when the side's orders end.
OfficerId RunPlayerOrders() {
    OfficerId inspected;  // Another side's unit whose range is lit.
    while (!AreOrdersDone()) {
        const OfficerId unit = PickUnitOnMap(FormatMessage(msg::kBattleOrdersPrompt, GetSideRuler(GetCurrentSide())));
        if (IsNoOfficer(unit)) {
            if (!IsNoOfficer(inspected)) HideMovementRange();
            inspected = kNoOfficer;
            // True from the commander's menu ends the side's orders even while units still wait
            // for theirs.
            if (CommanderMenu()) break;
        } else if (CanSelectUnit(unit)) {
            return unit;
        } else if (unit == inspected || GetUnitSide(unit) == GetCurrentSide()) {
            // The side's own units that cannot act open their sheet at once; a unit of another
            // side needs two picks in a row, the first of which only lights its range.
            ShowUnitOfficerScreen(unit);
        } else {
            ShowMovementRange(unit, GetUnitMovement(unit));
            inspected = unit;
        }
    }
    return kNoOfficer;
}

/// The dialog of one selected unit: its range and targets lit on the map, and its menu of commands.
class UnitAction {
public:
    explicit UnitAction(OfficerId unit) : unit_(unit) {}

    /// Gives the unit that was selected last.
    OfficerId Run() {
        while (!TakeOrder()) {
        }
        return unit_;
    }

private:
    // Each step is true when the dialog is over.

    bool TakeOrder() {
        const HelpContextScope help(battle_help::kUnitMenu);
        const std::vector<UnitCommand> commands = UnitCommandMenu(unit_);
        std::vector<BattleIcon> icons;
        // The icons keep the order of the commands, so the index of the chosen icon also finds its
        // command.
        for (const UnitCommand& command : commands) icons.push_back(command.icon);
        ShowMarks();
        const IconOrCell answer = BattleOrders().WaitForIconMenuChoice(icons);
        if (answer.cell) return ClickCell(*answer.cell);
        HideMarks();
        if (!answer.icon) return true;
        RunUnitCommand(unit_, commands[*answer.icon]);
        // A command that is not free closes the dialog even if it did not take place, but the unit
        // is then not marked as acted.
        return !commands[*answer.icon].is_free;
    }

    bool ClickCell(Cell cell) {
        const OfficerId clicked = GetUnitAtCell(cell);
        if (clicked == unit_) {
            ShowUnitOfficerScreen(unit_);
        } else if (!IsNoOfficer(clicked) && CanSelectUnit(clicked)) {
            unit_ = clicked;
            // Clearing the flag alone makes ShowMarks light the new unit's range and targets on
            // the next pass.
            marks_shown_ = false;
        } else if (const AttackKinds kinds = ListAvailableAttackKinds(unit_, clicked); !kinds.empty()) {
            HideMarks();
            // False keeps the dialog open, and the next pass lights the marks afresh.
            return ChooseAttackKind(unit_, clicked, kinds, Cancelling::kAllowed);
        } else if (IsCellInMoveRange(cell)) {
            HideMarks();
            return MoveUnitByPlayer(unit_, cell);
        } else {
            ShowBattleMessage("不在移動範圍之內。"_big5);
        }
        return false;
    }

    void ShowMarks() {
        if (marks_shown_) return;
        marks_shown_ = true;
        ShowMovementRange(unit_, GetUnitMovePoints(unit_));
        HighlightUnits(ListUnitsOnMap(unit_, Relation::kEnemies, [this](OfficerId enemy) {
            return !ListAvailableAttackKinds(unit_, enemy).empty();
        }));
    }

    void HideMarks() {
        marks_shown_ = false;
        ClearHighlights();
        HideMovementRange();
    }

    OfficerId unit_;
    bool marks_shown_ = false;
};

}  // namespace

bool RunPlayerSide() {
    if (CheckBattleEnd()) return true;
    for (OfficerId unit = RunPlayerOrders(); !IsNoOfficer(unit); unit = RunPlayerOrders()) {
        if (RunUnitAction(unit)) return true;
    }
    // The orders may have ended through the commander's menu, after which nothing has looked for
    // the end of the battle yet.
    return CheckBattleEnd();
}

bool RunUnitAction(OfficerId officer) {
    if (IsUnitStuck(officer)) OfficerSays(officer, FormatMessage(msg::kIsStillStuck));
    CheckCaptures(UnitAction(officer).Run());
    return CheckBattleEnd();
}

}  // namespace tessaral
