/*
 * Holds the borders as text grids, one character a pixel, which are cut into pieces and turned
 * into planar art at compile time. A window style is one grid of four rows with five pieces side
 * by side; the portrait frame takes its edges and corners from two grids of its own. The two
 * getters hand out references to these constants, so callers neither build nor own anything.
 */
#include "ui/art/frame_art.h"

#include <algorithm>

namespace tessaral {
namespace {

/// From left to right: top corner, top edge, side, bottom edge, bottom corner.
constexpr FrameArt Frame(const PixelGrid<4>& grid) {
    // The second argument is the column where a piece starts. Pieces are 4, 8, 4, 8 and 4
    // characters wide with one blank between them, hence 0, 5, 14, 19 and 28. The results must
    // stand in the order of the fields of `FrameArt`: top and bottom have the same type, so
    // exchanging them would still compile. The side is read downwards; in the standard frame its
    // four rows are B88B, B8BB, B88B and BB8B.
    return {PlanarFromGrid<4>(grid, 0), PlanarFromGrid<8>(grid, 5), PlanarFromGrid<4>(grid, 14),
            PlanarFromGrid<8>(grid, 19), PlanarFromGrid<4>(grid, 28)};
}

// clang-format off
constexpr std::array kFrames{
    // standard: bronze key fret
    Frame({"BBBB BBBBBBBB B88B BBBBBBBB BBBB",
           "BAAB 888B888B B8BB 888B888B BAAB",
           "BAAB 8B888B88 B88B 8B888B88 BAAB",
           "BBBB BBBBBBBB BB8B BBBBBBBB BBBB"}),
    // red key fret
    Frame({"AAAA AAAAAAAA A88A AAAAAAAA AAAA",
           "AEEA 888A888A A8AA 888A888A AEEA",
           "AEEA 8A888A88 A88A 8A888A88 AEEA",
           "AAAA AAAAAAAA AA8A AAAAAAAA AAAA"}),
    // bronze rod
    Frame({"8BB8 88888888 8EB8 88888888 8BB8",
           "BAAB EEEEEEEE 8EB8 EEEEEEEE BAAB",
           "BAAB BBBBBBBB 8EB8 BBBBBBBB BAAB",
           "8BB8 88888888 8EB8 88888888 8BB8"}),
    // menu: bronze rails round black lacquer
    Frame({"BBBB BBBBBBBB B88B BBBBBBBB BBBB",
           "BEEB 88888888 B88B 88888888 BEEB",
           "BEEB 88888888 B88B 88888888 BEEB",
           "BBBB BBBBBBBB B88B BBBBBBBB BBBB"}),
    // speech: red lacquer between bronze rails
    Frame({"BBBB BBBBBBBB BAAB BBBBBBBB BBBB",
           "BFEB AAAAAAAA BAAB AAAAAAAA BFEB",
           "BEEB AAAAAAAA BAAB AAAAAAAA BEEB",
           "BBBB BBBBBBBB BAAB BBBBBBBB BBBB"}),
    // jade key fret
    Frame({"BBBB BBBBBBBB BCCB BBBBBBBB BBBB",
           "BFFB CCCBCCCB BCBB CCCBCCCB BFFB",
           "BFFB CBCCCBCC BCCB CBCCCBCC BFFB",
           "BBBB BBBBBBBB BBCB BBBBBBBB BBBB"}),
    // studded lacquer
    Frame({"8BB8 88888888 8AA8 88888888 8BB8",
           "BFEB AAAEEAAA 8EB8 AAAEEAAA BFEB",
           "BEEB AAABBAAA 8AA8 AAABBAAA BEEB",
           "8BB8 88888888 8AA8 88888888 8BB8"}),
    // message: gilt key fret
    Frame({"EEEE EEEEEEEE E88E EEEEEEEE EEEE",
           "EAAE 888E888E E8EE 888E888E EAAE",
           "EAAE 8E888E88 E88E 8E888E88 EAAE",
           "EEEE EEEEEEEE EE8E EEEEEEEE EEEE"}),
    // rope
    Frame({"8888 88888888 8EE8 88888888 8888",
           "8EB8 EEB8EEB8 8EB8 EEB8EEB8 8EB8",
           "8BE8 EB8EEB8E 8B88 EB8EEB8E 8BE8",
           "8888 88888888 88E8 88888888 8888"}),
    // iron rod
    Frame({"8DD8 88888888 8FD8 88888888 8DD8",
           "DFFD FFFFFFFF 8FD8 FFFFFFFF DFFD",
           "DFFD DDDDDDDD 8FD8 DDDDDDDD DFFD",
           "8DD8 88888888 8FD8 88888888 8DD8"}),
    // jade rod
    Frame({"8BB8 88888888 8DC8 88888888 8BB8",
           "BEEB DDDDDDDD 8DC8 DDDDDDDD BEEB",
           "BEEB CCCCCCCC 8DC8 CCCCCCCC BEEB",
           "8BB8 88888888 8DC8 88888888 8BB8"}),
    // bamboo
    Frame({"8888 88888888 8CC8 88888888 8888",
           "8BB8 CCCCCCEC 8CC8 CCCCCCEC 8BB8",
           "8BB8 CCCCCCBC 8EB8 CCCCCCBC 8BB8",
           "8888 88888888 8CC8 88888888 8888"}),
    // dialog border: red lacquer rod
    Frame({"8BB8 88888888 8AA8 88888888 8BB8",
           "BEEB AAAAAAAA 8AA8 AAAAAAAA BEEB",
           "BEEB AAAAAAAA 8AA8 AAAAAAAA BEEB",
           "8BB8 88888888 8AA8 88888888 8BB8"}),
    // plain
    Frame({"8888 88888888 8DD8 88888888 8888",
           "8DD8 DDDDDDDD 8DD8 DDDDDDDD 8DD8",
           "8DD8 DDDDDDDD 8DD8 DDDDDDDD 8DD8",
           "8888 88888888 8DD8 88888888 8888"}),
};

// Top edge, bottom edge, side.
constexpr PixelGrid<4> kPortraitEdges{
    "88888888 88888888 8BB8",
    "EEEEEEEE BBBBBBBB 8BB8",
    "BBBBBBBB BBBBBBBB 8BB8",
    "88888888 88888888 8BB8",
};

// Four corners of eight columns, starting at 0, 9, 18 and 27. The dots lie towards the middle of
// the portrait, where the corner narrows to the four pixels of the side. The right corners mirror
// the left ones and the lower ones are the upper ones turned upside down, so a change to one has
// to be repeated in the other three.
constexpr PixelGrid<8> kPortraitCorners{
    "88888888 88888888 8888.... ....8888",
    "8FEEEEE8 8EEEEEF8 8EB8.... ....8BE8",
    "8EAABBB8 8BBBAAE8 8EB88... ...88BE8",
    "8EAAB888 888BAAE8 8EBBB8.. ..8BBBE8",
    "8EBBB8.. ..8BBBE8 8EAAB888 888BAAE8",
    "8EB88... ...88BE8 8EAABBB8 8BBBAAE8",
    "8EB8.... ....8BE8 8FEEEEE8 8EEEEEF8",
    "8888.... ....8888 88888888 88888888",
};
// clang-format on

constexpr PortraitFrameArt kPortraitFrame{
    .top = PlanarFromGrid<8>(kPortraitEdges, 0),
    .bottom = PlanarFromGrid<8>(kPortraitEdges, 9),
    .side = PlanarFromGrid<4>(kPortraitEdges, 18),
    .corners = {PlanarFromGrid<8>(kPortraitCorners, 0), PlanarFromGrid<8>(kPortraitCorners, 9),
                PlanarFromGrid<8>(kPortraitCorners, 18), PlanarFromGrid<8>(kPortraitCorners, 27)},
};

}  // namespace

// The style's number is the index, so `kFrames` must keep the order of `FrameStyle`, and a new
// style needs its grid at the same place.
const FrameArt& GetFrameArt(FrameStyle style) {
    // With 14 frames the highest index is 13: a style of 20 gives `kPlain`, and so does -1, which
    // the cast turns into a huge number.
    return kFrames[std::min(static_cast<std::size_t>(style), kFrames.size() - 1)];
}

// The same frame serves every portrait; the reference stays valid as long as the program runs.
const PortraitFrameArt& GetPortraitFrameArt() { return kPortraitFrame; }

}  // namespace tessaral
