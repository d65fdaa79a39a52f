/*
 * Turns lists of points into dense, slightly irregular lines and then into path data. Chance
 * hashes two whole numbers into a fraction, Mottle blends such fractions over a square grid, and
 * Wavering takes two Mottle readings as the push for one point. Nothing here keeps state, so calls
 * may come in any order and repeat exactly.
 */
#include "tools/data/map/lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessaral::tools {

double Distance(Spot a, Spot b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

// Needs at least one point, because the last one is read even when there is no stretch to draw.
Line CurveThrough(const Line& points) {
    // Each stretch is a Bézier curve whose handles lie parallel to the chord between the neighbours of its ends.
    const auto direction = [&](std::size_t at) {
        // At either end the point itself stands in for the missing neighbour, so the chord there
        // is the single adjoining stretch.
        const Spot before = points[at == 0 ? at : at - 1];
        const Spot after = points[std::min(at + 1, points.size() - 1)];
        // The divisor is at least 1, so neighbours that coincide give a zero direction instead of
        // a division by zero.
        return (after - before) * (1 / std::max(Distance(before, after), 1.0));
    };
    Line curve;
    for (std::size_t at = 0; at + 1 < points.size(); ++at) {
        const Spot from = points[at];
        const Spot to = points[at + 1];
        const double length = Distance(from, to);
        const Spot leaving = from + direction(at) * (length / 3);
        const Spot arriving = to - direction(at + 1) * (length / 3);
        // The end of a stretch is left to the next one, whose t = 0 lands on it exactly. A length
        // of 2.5 gives t = 0, 0.4 and 0.8; a length of 0 gives nothing.
        for (int step = 0; step < length; ++step) {
            const double t = step / length;
            const double s = 1 - t;
            curve.push_back(from * (s * s * s) + leaving * (3 * s * s * t) + arriving * (3 * s * t * t) +
                            to * (t * t * t));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Line Wavering(Line line, double reach) {
    constexpr double kWavelength = 9;
    // The second reading is taken far away to be independent of the first; with one reading for
    // both coordinates, each push would lie on a diagonal.
    constexpr Spot kElsewhere{1000, 1000};
    for (Spot& spot : line)
        spot = spot + Spot{Mottle(spot, kWavelength), Mottle(spot + kElsewhere, kWavelength)} * reach;
    return line;
}

std::string PathData(std::span<const Spot> line) {
    std::string data = "M";
    for (const Spot spot : line) data += std::to_string(spot.x) + ' ' + std::to_string(spot.y) + ' ';
    return data;
}

double Chance(int a, int b) {
    // Unsigned arithmetic wraps on overflow, so negative and large arguments are fine.
    std::uint32_t bits = static_cast<std::uint32_t>(a) * 0x9E3779B1U + static_cast<std::uint32_t>(b) * 0x85EBCA77U;
    for (const std::uint32_t odd : {0x2C1B3C6DU, 0x297A2D39U}) bits = (bits ^ bits >> 15) * odd;
    // Scales 32 bits to a fraction below 1, so the result times a count stays a valid index.
    return std::ldexp(bits ^ bits >> 15, -32);
}

double Mottle(Spot spot, double size) {
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    // Rounding down, not towards zero, keeps the cells even across zero: with a size of 9, x = -3
    // is in column -1 and x = 12 in column 1.
    const int column = static_cast<int>(std::floor(spot.x / size));
    const int row = static_cast<int>(std::floor(spot.y / size));
    const auto along = [&](int y) {
        return std::lerp(Chance(column, y), Chance(column + 1, y), ease(spot.x / size - column));
    };
    return 2 * std::lerp(along(row), along(row + 1), ease(spot.y / size - row)) - 1;
}

}  // namespace tessaral::tools
