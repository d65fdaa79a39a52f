// The computer's measures of nearness, of danger and of local strength.
#pragma once

#include <span>

#include "battle/state/grid.h"
#include "core/records/ids.h"

namespace tessaral {

/// Within two steps; false for `kNoCell`.
bool IsNearCell(OfficerId unit, Cell cell);

/// The enemies' soldiers, each unit weighed by its nearness. Beyond ten cells all are equally far.
int ThreatAtCell(std::span<const OfficerId> enemies, Cell cell);

/// The share of the unit's camp in the strength within reach of the cell; 100 when nobody is there, or for no cell.
int StrengthRatioAtCell(OfficerId unit, Cell cell, int reach);
int StrengthRatioAroundUnit(OfficerId unit, OfficerId other, int reach);

/// The unit's own share against the enemies within two cells.
int LocalStrengthRatio(OfficerId unit);

}  // namespace tessaral
