// The files of the strategic map and of the small picture of the whole country.
#pragma once

#include "framework/base/geometry.h"
#include "ui/art/sheet_layout.h"

namespace tessaral {

inline constexpr Point kMapSize{800, 592};

/// Both map files are upright strips of this width, from the left. A strip of MAP256.JX is a `kBytes` picture of pixel
/// values, one of MAINMAP.JX a `kPlaneAfterPlane` picture.
inline constexpr int kMapStripWidth = 16;

/// PAL256.JX holds these entries of the 256-colour palette, once for each season.
inline constexpr int kFirstMapInk = 16;
inline constexpr int kMapInkCount = 213;

/// FMAP.JX, a `kPlanar4` picture.
inline constexpr Point kCountryMapSize{360, 360};

/// The start of MAPANM.JX. A byte of a 256-colour frame is its pixel value less 16, or 0 where the map shows through.
inline constexpr SheetPicture kMapAnimationPictures[] = {
    {"revolt", 0, 24, 24, PictureForm::kPlanar4, 3},        {"sabotage", 864, 24, 24, PictureForm::kPlanar4, 3},
    {"invasion", 1728, 48, 32, PictureForm::kPlanar4, 3},   {"revolt_256", 4032, 24, 24, PictureForm::kBytes, 3},
    {"sabotage_256", 5760, 24, 24, PictureForm::kBytes, 3}, {"invasion_256", 7488, 48, 32, PictureForm::kBytes, 3},
};

inline constexpr SheetLayout kMapAnimationSheet{12096, kMapAnimationPictures};

/// The rest of MAPANM.JX: the ground of the formation dialog's chart.
inline constexpr SheetPicture kFormationChart{"formation_chart", kMapAnimationSheet.bytes, 160, 128};

}  // namespace tessaral
