// The borders of windows and portraits: lacquer and bronze, four pixels broad.
#pragma once

#include "ui/art/pixel_grid.h"

namespace tessaral {

inline constexpr int kFrameBreadth = 4;

enum class FrameStyle {
    kStandard = 0,  ///< Bronze key fret: dialogs, tables and information screens.
    kRedFret = 1,
    kBronzeRod = 2,
    kMenu = 3,
    kSpeech = 4,
    kJadeFret = 5,
    kStudded = 6,
    kMessage = 7,
    kRope = 8,
    kIronRod = 9,
    kJadeRod = 10,
    kBamboo = 11,
    kDialogBorder = 12,
    kPlain = 13,
};

/// The edges are fill patterns. Left and right share their pieces, so these are drawn to suit either side.
struct FrameArt {
    PlanarArt<4, 4> top_corner;
    PlanarArt<8, 4> top;
    PlanarArt<4, 4> side;
    PlanarArt<8, 4> bottom;
    PlanarArt<4, 4> bottom_corner;
};

/// A number beyond the last style gives the last.
const FrameArt& GetFrameArt(FrameStyle style);

struct PortraitFrameArt {
    PlanarArt<8, 4> top;
    PlanarArt<8, 4> bottom;
    PlanarArt<4, 4> side;
    std::array<PlanarArt<8, 8>, 4> corners;  ///< Top left, top right, bottom left, bottom right.
};

const PortraitFrameArt& GetPortraitFrameArt();

}  // namespace tessaral
