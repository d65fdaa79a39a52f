// The small pictures of scroll bars, dialog frames and tables, and the woven faces of buttons.
#pragma once

#include "ui/art/pixel_grid.h"

namespace tessaral {

/// Checkerboards of two interface colours, which read as a third.
enum class Dither {
    kRedBlue = 0,
    kTanBlue = 1,
    kTanGreen = 2,
    kTanGrey = 3,
    kSkinTan = 4,
    kSkinGrey = 5,
    kGreyGreen = 6,
    kBlueGreen = 7,
    kRedTan = 8,
    kRedGreen = 9,
    kInkBlue = 10,
    kInkRed = 11,
    kGreyBlue = 12,
    kWhiteSkin = 13,
    kSolidInk = 14,
    kWhiteGrey = 15,
};

/// A fill pattern of two rows.
using DitherArt = PlanarArt<8, 2>;

const DitherArt& GetDitherArt(Dither dither);

struct ArrowArt {
    PlanarArt<16, 16> normal;
    PlanarArt<16, 16> pressed;
};

extern const ArrowArt kUpArrowArt;
extern const ArrowArt kDownArrowArt;
extern const ArrowArt kLeftArrowArt;
extern const ArrowArt kRightArrowArt;

extern const PlanarArt<16, 16> kGripArt;

/// Marks a table's row. Its first columns are empty, since it starts left of the cell.
extern const MonoArt<16, 16> kCheckMarkArt;

}  // namespace tessaral
