// What a rectangle of the screen showed, kept so that it can be put back.
#pragma once

#include "framework/base/bytes.h"
#include "framework/base/geometry.h"

namespace tessaral {

class SavedPixels {
public:
    SavedPixels() = default;
    /// `area` is in surface coordinates and may overhang the surface.
    explicit SavedPixels(const Rect& area);

    /// Neither is affected by the drawing origin or the clip.
    void Restore() const { DrawAt(area_.Position()); }
    void DrawAt(Point position) const;

private:
    Rect area_;
    Bytes pixels_;
};

}  // namespace tessaral
