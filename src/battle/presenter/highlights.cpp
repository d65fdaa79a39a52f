/*
 * Flags cells of the battle map and has the screen show them. Deployment, movement range and skill
 * range each have their own flag and overlay: the flags are written first, the overlay is then
 * shown as a whole, and the matching hide call undoes both. The selection marker has no overlay,
 * so its cells are redrawn one by one as they change.
 */
#include "battle/presenter/highlights.h"

#include <vector>

#include "battle/presenter/presenter.h"
#include "battle/rules/paths.h"
#include "battle/state/units.h"

namespace tessaral {
namespace {

std::vector<Cell> CellsOf(std::span<const OfficerId> units) {
    std::vector<Cell> cells;
    for (const OfficerId unit : units) cells.push_back(GetUnitPosition(unit));
    return cells;
}

void SetMarker(Cell cell, bool marked) {
    SetCellMarked(cell, marked);
    BattleScreen().RedrawCell(cell);
}

}  // namespace

void ShowDeployableCells(OfficerId officer, ZoneCells which) {
    for (const Cell cell : kAllCells) SetCellDeployable(cell, IsZoneCellValidForUnit(cell, officer, which));
    BattleScreen().ShowOverlay(MapOverlay::kDeployment);
}

void HideDeployableCells() {
    ClearDeployableMarks();
    BattleScreen().HideOverlay(MapOverlay::kDeployment);
}

void ShowMovementRange(OfficerId officer, int move_points) {
    SearchPaths(GetUnitPosition(officer), PathSearch::kMovementRange, officer, move_points);
    for (const Cell cell : kAllCells) {
        // Struck out after the search has set its marks. The test asks whether a cell is held, not
        // by whom.
        if (IsCellOccupied(cell)) SetCellInMoveRange(cell, false);
    }
    BattleScreen().ShowOverlay(MapOverlay::kMovementRange);
}

void HideMovementRange() {
    ClearMoveRangeMarks();
    BattleScreen().HideOverlay(MapOverlay::kMovementRange);
}

void ShowSkillRange(std::span<const Cell> cells) {
    // Old marks go first, so a second call replaces the range instead of adding to it.
    ClearSkillRangeMarks();
    for (const Cell cell : cells) SetCellInSkillRange(cell, true);
    BattleScreen().ShowOverlay(MapOverlay::kSkillRange);
}

void HideSkillRange() {
    ClearSkillRangeMarks();
    BattleScreen().HideOverlay(MapOverlay::kSkillRange);
}

void HighlightCells(std::span<const Cell> cells) {
    ClearHighlights();
    for (const Cell cell : cells) SetMarker(cell, true);
}

void HighlightUnits(std::span<const OfficerId> units) { HighlightCells(CellsOf(units)); }

void ClearHighlights() {
    for (const Cell cell : kAllCells) {
        // Skipping unmarked cells spares a redraw of the whole map.
        if (IsCellMarked(cell)) SetMarker(cell, false);
    }
}

OfficerId PickHighlightedUnit(std::string_view prompt, std::span<const OfficerId> units) {
    HighlightUnits(units);
    // A click elsewhere asks again; a cancel becomes kNoCell, where the lookup finds no unit.
    const std::optional<Cell> cell = PickCellAmong(prompt, CellsOf(units));
    ClearHighlights();
    return GetUnitAtCell(cell.value_or(kNoCell));
}

}  // namespace tessaral
