// The battle's info bar and the direction picker's buttons: HENV.JX. Drawn in data/pictures/battle/info_bar/.
#pragma once

#include "ui/art/sheet_layout.h"

namespace tessaral {

/// The wind and reinforcement icons are see-through where they have this colour.
inline constexpr int kInfoBarIconKeyColour = 4;

inline constexpr SheetPicture kInfoBarPictures[] = {
    {"weather", 0, 32, 32, PictureForm::kPlanar4, 4},  // by `Weather`
    {"wind", 2048, 32, 32, PictureForm::kPlanar4, 9},  // by `Wind`
    {"bar", 6656, 640, 48},
    {"left_margin", 22016, 80, 48},
    {"right_margin", 23936, 80, 48},
    {"defenders_coming", 25856, 16, 16, PictureForm::kPlanar4, 3},  // from few to many
    {"attackers_coming", 26240, 16, 16, PictureForm::kPlanar4, 3},
    {"direction", 26624, 32, 32, PictureForm::kPlanar4, 4, 1024},  // by `Facing`
    {"direction_pressed", 27136, 32, 32, PictureForm::kPlanar4, 4, 1024},
};

inline constexpr SheetLayout kInfoBarSheet{30720, kInfoBarPictures};

}  // namespace tessaral
