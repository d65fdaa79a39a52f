#include "ui/art/force_art.h"

#include <algorithm>

namespace tessaral {
namespace {

constexpr ForcePattern Pattern(std::string_view even_row, std::string_view odd_row) {
    return PlanarFromGrid<8>(PixelGrid<2>{even_row, odd_row});
}
constexpr ForcePattern Pattern(std::string_view row) { return Pattern(row, row); }

/// The easiest to tell apart come first, since most games use only the first dozen.
constexpr ForcePattern kForcePatterns[] = {
    Pattern("99999999"),              // blue
    Pattern("CCCCCCCC"),              // green
    Pattern("AAAAAAAA"),              // red
    Pattern("BBBBBBBB"),              // tan
    Pattern("88888888"),              // black
    Pattern("DDDDDDDD"),              // slate
    Pattern("9A9A9A9A", "A9A9A9A9"),  // purple
    Pattern("BCBCBCBC", "CBCBCBCB"),  // olive
    Pattern("CFCFCFCF", "FCFCFCFC"),  // pale green
    Pattern("AAFFAAFF"),              // narrow stripes: red and white
    Pattern("99FF99FF"),              // blue and white
    Pattern("88EE88EE"),              // black and peach
    Pattern("CCEECCEE"),              // green and peach
    Pattern("AA88AA88"),              // red and black
    Pattern("AFAFAFAF", "FAFAFAFA"),  // pink
    Pattern("99BB99BB"),              // blue and tan
    Pattern("8888FFFF"),              // broad stripes: black and white
    Pattern("AAAACCCC"),              // red and green
    Pattern("9999EEEE"),              // blue and peach
    Pattern("CCCCFFFF"),              // green and white
    Pattern("AAAADDDD"),              // red and slate
    Pattern("99999999", "FFFFFFFF"),  // bars: blue and white
    Pattern("88888888", "BBBBBBBB"),  // black and tan
    Pattern("CCCCCCCC", "88888888"),  // green and black
    Pattern("FFFFFFFF"),              // white: nobody's
};

// clang-format off
/// A swallow-tailed banner on a pole that rises from the town; '#' is the cloth.
constexpr PixelGrid<kCityMarkerSize> kMarker{
    "........8.......................",
    ".......8E8888888888888..........",
    ".......8A8FFFFFFFFFFFF888888888.",
    ".......8B8############FFFFFFFF8.",
    ".......8B8##################F8..",
    ".......8B8#################F8...",
    ".......8B8################F8....",
    ".......8B8###############F8.....",
    ".......8B8###############F8.....",
    ".......8B8################F8....",
    ".......8B8#################F8...",
    ".......8B8##################F8..",
    ".......8B8###################F8.",
    ".......8B8FFFFFFFFFFFF########F8",
    ".......8B8888888888888FFFFFFFFF8",
    ".......8B8............888888888.",
    ".......8B8......................",
    ".......8B8......................",
    ".......888......................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

}  // namespace

const ForcePattern& GetForcePattern(int colour) {
    return kForcePatterns[std::min(static_cast<std::size_t>(colour), std::size(kForcePatterns) - 1)];
}

constinit const PlanarArt<kCityMarkerSize, kCityMarkerSize> kCityMarkerArt = PlanarFromGrid<kCityMarkerSize>(kMarker);
constinit const MonoArt<kCityMarkerSize, kCityMarkerSize> kCityMarkerMask = MonoFromGrid<kCityMarkerSize>(kMarker);

}  // namespace tessaral
