// What all animations on the battle map share: the ground that they are played over, and their pace.
#pragma once

#include <span>
#include <vector>

#include "battle/state/grid.h"
#include "core/records/ids.h"
#include "ui/art/sheet_layout.h"
#include "ui/drawing/saved_pixels.h"

namespace tessaral {

/// Some places of the map view, as they looked when the stage was made.
class EffectStage {
public:
    /// In the coordinates of the map view, which the places may overhang.
    explicit EffectStage(std::vector<Rect> places);

    /// Replaces the last frame, at every place, with this one of `kEffectSheet`.
    void Show(const SheetPicture& frame) const;
    void Restore() const;

private:
    std::vector<Rect> places_;
    std::vector<SavedPixels> ground_;
};

/// After a key or a click, every frame lasts one step.
class EffectPace {
public:
    void Wait(int steps);
    bool IsHurried() const { return hurried_; }

private:
    bool hurried_ = false;
};

bool IsUnitInView(OfficerId officer);
/// The square of the unit's cell in the map view.
Rect UnitRect(OfficerId officer);
OfficerList UnitsInView(std::span<const OfficerId> units);
std::vector<Rect> UnitRects(std::span<const OfficerId> units);

}  // namespace tessaral
