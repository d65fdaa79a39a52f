// Lighting up the cells and units that the player may choose: each call sets the cell flags and has them drawn.
#pragma once

#include <span>
#include <string_view>

#include "battle/state/field.h"

namespace tessaral {

void ShowDeployableCells(OfficerId officer, ZoneCells which);
void HideDeployableCells();

/// The cells that the unit could reach with so many points, without those that its friends hold.
void ShowMovementRange(OfficerId officer, int move_points);
void HideMovementRange();

void ShowSkillRange(std::span<const Cell> cells);
void HideSkillRange();

/// Puts the selection marker on these cells and on no others.
void HighlightCells(std::span<const Cell> cells);
void HighlightUnits(std::span<const OfficerId> units);
void ClearHighlights();

/// Highlights the units while the player clicks one of them; none when he cancels.
OfficerId PickHighlightedUnit(std::string_view prompt, std::span<const OfficerId> units);

}  // namespace tessaral
