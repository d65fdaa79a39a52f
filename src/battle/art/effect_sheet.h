// The overlays and animations of a battle: HANIME.JX. Drawn in data/pictures/battle/effects/. Colour 0 is see-through.
#pragma once

#include "ui/art/sheet_layout.h"

namespace tessaral {

inline constexpr SheetPicture kEffectPictures[] = {
    // Over a cell, each in its four quarters.
    {"depot", 1024, 16, 16, PictureForm::kPlaneAfterPlane, 4},
    {"confused", 1536, 16, 16, PictureForm::kPlaneAfterPlane, 4},
    {"marker", 2048, 16, 16, PictureForm::kPlaneAfterPlane, 4},
    {"burning", 2560, 16, 16, PictureForm::kPlaneAfterPlane, 4},

    // Between two units that fight, and on one that is overrun.
    {"clash", 3072, 32, 32, PictureForm::kPlanar4, 5},
    {"hit", 5632, 32, 32, PictureForm::kPlanar4, 3},

    // On each unit of a group.
    {"morale", 7168, 32, 32, PictureForm::kPlanar4, 2},
    {"water", 8192, 32, 32, PictureForm::kPlanar4, 3},
    {"haunting", 9728, 32, 32, PictureForm::kPlanar4, 4},  // illusion and sorcery
    {"trick_turned_back", 11776, 32, 32, PictureForm::kPlanar4, 2},
    {"spared_by_water_god", 12800, 32, 32},
    {"rattan_armour", 13312, 32, 32, PictureForm::kPlanar4, 2},
    {"rockfall", 14336, 32, 32, PictureForm::kPlanar4, 4},
    {"sandfall", 16384, 32, 32, PictureForm::kPlanar4, 4},
    {"critical_blow", 18432, 32, 32, PictureForm::kPlanar4, 2},

    // Ends on the cell that it strikes.
    {"thunder", 19456, 32, 160, PictureForm::kPlanar4, 3},
    // The target is the bottom left quarter of these frames.
    {"fire_attack", 27136, 64, 64, PictureForm::kPlanar4, 7},

    // Centred on the unit that uses a skill.
    {"pray_for_rain", 41472, 64, 64, PictureForm::kPlanar4, 3},
    {"change_weather", 47616, 64, 64, PictureForm::kPlanar4, 3},
    {"confusion", 53760, 64, 64, PictureForm::kPlanar4, 3},
    {"divination", 59904, 64, 64, PictureForm::kPlanar4, 2},
    {"rally", 64000, 64, 64, PictureForm::kPlanar4, 2},
    {"fire_arrows", 68096, 64, 64, PictureForm::kPlanar4, 4},
    {"illusion", 76288, 80, 80, PictureForm::kPlanar4, 6},
    {"sorcery", 95488, 80, 80, PictureForm::kPlanar4, 9},
};

inline constexpr SheetLayout kEffectSheet{124288, kEffectPictures};

}  // namespace tessaral
