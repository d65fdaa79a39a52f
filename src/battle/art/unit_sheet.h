// The units on the battlefield: HUNIT.JX. Drawn in data/pictures/battle/units/.
#pragma once

#include "battle/state/grid.h"
#include "core/records/formations.h"
#include "ui/art/sheet_layout.h"

namespace tessaral {

/// The unformed crowd, then each of the twelve formations in its four facings.
inline constexpr int kUnitSpriteCount = 49;
inline constexpr int kBannerPhases = 2;

inline constexpr SheetPicture kUnitPictures[] = {
    {"unit_quarter", 0, 16, 16, PictureForm::kPlaneAfterPlane, 4 * kUnitSpriteCount, 160},
    // The pixels that take the side's colour. In the quarter itself they are blue, the colour of side 1.
    {"unit_mask", 128, 16, 16, PictureForm::kMono, 4 * kUnitSpriteCount, 160},
    {"banner", 31360, 16, 16, PictureForm::kPlaneAfterPlane, 4 * kBannerPhases},
};

inline constexpr SheetLayout kUnitSheet{32384, kUnitPictures};

constexpr int UnitSpriteNumber(Formation formation, Facing facing) {
    if (formation == Formation::kUnformed || IsNoFormation(formation)) return 0;
    return 1 + (static_cast<int>(formation) - 1) * 4 + static_cast<int>(facing);
}

constexpr SheetPicture UnitQuarterPicture(Formation formation, Facing facing, int quarter) {
    return kUnitSheet["unit_quarter"].At(4 * UnitSpriteNumber(formation, facing) + quarter);
}

constexpr SheetPicture UnitMaskPicture(Formation formation, Facing facing, int quarter) {
    return kUnitSheet["unit_mask"].At(4 * UnitSpriteNumber(formation, facing) + quarter);
}

/// The banner of side 1 to 4, which lies over the unit's top right quarter.
constexpr SheetPicture BannerPicture(int side_number, int phase) {
    return kUnitSheet["banner"].At((side_number - 1) * kBannerPhases + phase);
}

}  // namespace tessaral
