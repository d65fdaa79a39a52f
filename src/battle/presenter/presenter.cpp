/*
 * Passes the rules' output and questions to the installed display, input and dialogs, so that
 * callers need not test for a missing part. The three accessors look their part up on each call
 * and fall back to a silent one. The helpers go through them, and those about a unit first turn
 * the officer into his cell or into a list of one.
 */
#include "battle/presenter/presenter.h"

#include <algorithm>
#include <array>

#include "battle/state/field.h"
#include "battle/state/units.h"
#include "framework/base/run_state.h"

namespace tessaral {
namespace {

RunState<BattlePresenter> installed;

template <typename Part>
Part& OrSilent(Part* part) {
    // One instance for each part type, built on first use and shared from then on. It is the base
    // class itself, whose input cancels the questions put to it.
    static Part silent;
    return part != nullptr ? *part : silent;
}

}  // namespace

void InstallBattlePresenter(const BattlePresenter& presenter) { *installed = presenter; }

// A quick battle mutes the display alone; input and dialogs stay as installed.
BattleDisplay& BattleScreen() { return OrSilent(IsQuickBattle() ? nullptr : installed->display); }
BattleInput& BattleOrders() { return OrSilent(installed->input); }
BattleDialogs& BattleDialog() { return OrSilent(installed->dialogs); }

void OfficerSays(OfficerId officer, std::string_view text) { BattleScreen().OfficerSays(officer, text); }
void ShowBattleMessage(std::string_view text, int wait_units) { BattleScreen().ShowBattleMessage(text, wait_units); }
void RedrawUnitCell(OfficerId officer) { BattleScreen().RedrawCell(GetUnitPosition(officer)); }
void RedrawTroopCounts() { BattleScreen().RedrawTroopCounts(); }
void ShowTroopsPopup(OfficerId officer) { BattleScreen().ShowTroopsPopups(std::array{officer}); }
void PlayUnitEffect(GroupEffect effect, OfficerId officer) {
    BattleScreen().PlayGroupEffect(effect, std::array{officer});
}

void ShowUnitLosses(OfficerId officer) {
    ShowTroopsPopup(officer);
    RedrawTroopCounts();
}

void ScrollMapToUnit(OfficerId officer) {
    const Cell cell = GetUnitPosition(officer);
    if (IsOnMap(cell) && !BattleScreen().IsCellInView(cell)) BattleScreen().CenterMapOnCell(cell);
}

OfficerId PickUnitOnMap(std::string_view prompt) {
    return GetUnitAtCell(BattleOrders().PickMapCell(prompt).value_or(kNoCell));
}

std::optional<Cell> PickCellAmong(std::string_view prompt, std::span<const Cell> cells) {
    for (;;) {
        // The silent input cancels at once, so the loop ends even when no input is installed.
        const std::optional<Cell> cell = BattleOrders().PickMapCell(prompt);
        if (!cell || std::find(cells.begin(), cells.end(), *cell) != cells.end()) return cell;
    }
}

}  // namespace tessaral
