// The number pad's pictures: CALC.JX. Drawn in data/pictures/number_pad/.
#pragma once

#include "ui/art/sheet_layout.h"

namespace tessaral {

// The two digit series interleave. One picture takes 320 bytes, so the stride of 640 leaves a gap
// that the other series fills: key 2 is at 17536 and its pressed look at 17856. Both series end
// where "zero" begins, at 22656.
inline constexpr SheetPicture kNumberPadPictures[] = {
    {"pad", 0, 192, 176},
    {"digit", 16896, 32, 20, PictureForm::kPlanar4, 9, 640},  // the keys 1 to 9
    {"digit_pressed", 17216, 32, 20, PictureForm::kPlanar4, 9, 640},
    {"zero", 22656, 32, 20},
    {"zero_pressed", 22976, 32, 20},
    {"double_zero", 23296, 32, 20},
    {"double_zero_pressed", 23616, 32, 20},
    {"triple_zero", 23936, 32, 20},
    {"triple_zero_pressed", 24256, 32, 20},
    {"clear", 24576, 32, 20},
    {"clear_pressed", 24896, 32, 20},
    {"backspace", 25216, 32, 20},
    {"backspace_pressed", 25536, 32, 20},
    {"maximum", 25856, 32, 20},
    {"maximum_pressed", 26176, 32, 20},
    {"ok", 26496, 40, 20},
    {"ok_pressed", 26896, 40, 20},
    {"cancel", 27296, 40, 20},
    {"cancel_pressed", 27696, 40, 20},
};

// The last picture starts at 27696 and takes 400 bytes, which gives the total.
inline constexpr SheetLayout kNumberPadSheet{28096, kNumberPadPictures};

}  // namespace tessaral
