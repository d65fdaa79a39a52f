// The figures of the great spells, drawn on the battle map dot by dot and line by line.
#pragma once

#include "battle/presenter/display.h"

namespace tessaral {

/// Nothing when the cell is out of view. The map is clean again afterwards, but for the star.
void PlayMapFigure(MapFigure figure, Cell centre);

}  // namespace tessaral
