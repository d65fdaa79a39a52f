#include "tools/data/fonts/open_for_bold.h"

#include <bit>
#include <functional>
#include <numeric>

namespace tessaral::tools {
namespace {

constexpr int kColumns = 16;
/// A glyph may take the last free column, and so touch its neighbour, only where that saves this many gaps.
constexpr int kGapsWorthTheMargin = 8;

/// The clear pixels with a set one on either side.
unsigned NarrowGaps(unsigned row) { return ~row & row << 1 & row >> 1; }

/// A stroke of two pixels or more that follows a narrow gap gives up its first pixel; thickening puts it back.
GlyphRows Trimmed(GlyphRows glyph) {
    for (std::uint16_t& row : glyph) row &= ~(NarrowGaps(row) >> 1 & row << 1);
    return glyph;
}

int CountClosingGaps(const GlyphRows& glyph) {
    int gaps = 0;
    for (const unsigned row : Trimmed(glyph)) gaps += std::popcount(NarrowGaps(row));
    return gaps;
}

/// The glyph with a column put in above bit `seam`, through which only the strokes that cross it continue. What is
/// left of the seam moves to the left, or else the rest to the right.
GlyphRows Widened(GlyphRows glyph, int seam, bool leftward) {
    for (std::uint16_t& row : glyph) {
        const unsigned right = row & ((2U << seam) - 1);
        const unsigned crossing = row & row << 1 & 2U << seam;
        const unsigned widened = (row - right) << 1 | crossing | right;
        row = static_cast<std::uint16_t>(leftward ? widened : widened >> 1);
    }
    return glyph;
}

GlyphRows WidenedAtBestSeam(const GlyphRows& glyph, bool leftward, int least_gain) {
    GlyphRows best = glyph;
    int gaps_to_beat = CountClosingGaps(glyph) - least_gain + 1;
    for (int seam = 0; seam < kColumns - 1; ++seam) {
        const GlyphRows candidate = Widened(glyph, seam, leftward);
        if (const int gaps = CountClosingGaps(candidate); gaps < gaps_to_beat) {
            best = candidate;
            gaps_to_beat = gaps;
        }
    }
    return best;
}

}  // namespace

GlyphRows OpenedForBold(const GlyphRows& glyph) {
    const auto used = static_cast<std::uint16_t>(std::accumulate(glyph.begin(), glyph.end(), 0, std::bit_or()));
    GlyphRows opened = glyph;
    // The leftmost column is for the thickening.
    if (std::countl_zero(used) > 1) opened = WidenedAtBestSeam(opened, true, 2);
    if (std::countr_zero(used) > 0) opened = WidenedAtBestSeam(opened, false, kGapsWorthTheMargin);
    return Trimmed(opened);
}

}  // namespace tessaral::tools
