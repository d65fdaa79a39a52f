/*
 * Keeps the pixels under an animation and paces its frames. A stage saves its places once, on
 * construction, and each `Show` puts them back before it draws, so frames do not pile up. The
 * helpers below turn units into the view coordinates that a stage expects.
 */
#include "battle/view/effects/effect_stage.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "battle/state/units.h"
#include "battle/view/battle_map_view.h"
#include "battle/view/battle_pictures.h"
#include "framework/timing/waits.h"

namespace tessaral {

EffectStage::EffectStage(std::vector<Rect> places) : places_(std::move(places)) {
    // Pixels are saved in screen coordinates and only inside the view: for a view at (0, 48), a 32
    // x 32 place at (-16, 0) is saved as 16 x 32 at (0, 48).
    const Rect& view = GetBattleMapView().Context().Clip();
    for (const Rect& place : places_) ground_.emplace_back(IntersectRects(RectAtOrigin(place, view.Position()), view));
}

void EffectStage::Show(const SheetPicture& frame) const {
    const ScreenUpdateBatch batch;
    // All places are restored before any is drawn, since places may overlap and a later restore
    // would cut into a neighbour's picture.
    Restore();
    for (const Rect& place : places_) {
        GetBattleMapView().Context().BlitImage(place, frame.In(GetBattlePictures().effects),
                                               DrawOperation::kTransparent);
    }
}

void EffectStage::Restore() const {
    const ScreenUpdateBatch batch;
    for (const SavedPixels& pixels : ground_) pixels.Restore();
}

void EffectPace::Wait(int steps) {
    // Looking at every step catches a click that is over before a long frame is.
    for (int step = 0; step < steps; ++step) {
        // At least one step is waited even when hurried, so a frame is not skipped. A press during
        // the third of 14 steps ends the wait there, and later waits end after one step.
        WaitStep();
        hurried_ = hurried_ || WasInputPressed();
        if (hurried_) return;
    }
}

bool IsUnitInView(OfficerId officer) { return GetBattleMapView().IsCellInView(GetUnitPosition(officer)); }

Rect UnitRect(OfficerId officer) { return GetBattleMapView().CellRect(GetUnitPosition(officer)); }

OfficerList UnitsInView(std::span<const OfficerId> units) {
    OfficerList in_view;
    std::copy_if(units.begin(), units.end(), std::back_inserter(in_view), IsUnitInView);
    return in_view;
}

std::vector<Rect> UnitRects(std::span<const OfficerId> units) {
    std::vector<Rect> rects;
    std::transform(units.begin(), units.end(), std::back_inserter(rects), UnitRect);
    return rects;
}

}  // namespace tessaral
