// Where a computer unit would like to stand. The searches read the marked move range, and give `kNoCell` when no cell
// will do.
#pragma once

#include "battle/state/grid.h"
#include "core/records/ids.h"

namespace tessaral {

/// The cell's cover, raised by friends and lowered by enemies beside it; a castle or fort counts a third more.
int ScoreDefensiveCell(OfficerId unit, Cell cell);

Cell FindSafestReachableCell(OfficerId unit);

/// The best step out of a fire, rather not the way that the wind drives it.
Cell FindBestNeighbourCell(OfficerId unit);

// The free cell at or beside a place on which the enemy presses hardest. The west side is never tried.

/// However far away, but only one that is more pressed than the place itself, unless the unit stands in a fire.
Cell FindPressedCellNear(OfficerId unit, Cell place);
Cell FindPressedCellInRangeNear(OfficerId unit, Cell place);

/// From where to fall on the target: in cover, and at his back or flank. It may be the unit's own cell.
Cell FindBestAdjacentCell(OfficerId unit, OfficerId target);

/// The best cover within bowshot of the target.
Cell FindRangedCellAgainst(OfficerId unit, OfficerId target);

}  // namespace tessaral
