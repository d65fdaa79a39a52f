// The tournament's bracket and the lines that trace the winners on it: BUDOUKAI.JX. Drawn in data/pictures/bracket/.
#pragma once

#include "ui/art/sheet_layout.h"

namespace tessaral {

inline constexpr std::string_view kBracketFile = "BUDOUKAI.JX";

inline constexpr SheetPicture kBracketPictures[] = {
    {"bracket", 0, 328, 312},
    {"from_name", 51168, 48, 8},
    {"from_match", 51360, 40, 8},
    {"to_champion", 51520, 24, 8},
    // For each stage, the way of the upper fighter and of the lower one.
    {"first_round", 51616, 8, 24, PictureForm::kPlanar4, 2},
    {"semi_final", 51808, 8, 40, PictureForm::kPlanar4, 2},
    {"final", 52128, 8, 72, PictureForm::kPlanar4, 2},
};
inline constexpr SheetLayout kBracketSheet{52704, kBracketPictures};

}  // namespace tessaral
