// What shows for the cell under the pointer: a unit's figures in a pop-up, or corner marks on an empty cell.
#pragma once

#include "battle/state/grid.h"
#include "ui/drawing/saved_pixels.h"

namespace tessaral {

class MapHover {
public:
    /// Puts back what the last cell's marks covered. `kNoCell` shows nothing. A unit's pop-up leaves `keep_clear` in
    /// sight where it can.
    void MoveTo(Cell cell, const Rect& keep_clear = {});
    void Hide() { MoveTo(kNoCell); }

    /// On the surface; empty when nothing is shown.
    const Rect& Covered() const { return covered_; }

private:
    Cell cell_;
    Rect covered_;
    SavedPixels under_;
};

}  // namespace tessaral
