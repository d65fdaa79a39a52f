#include "ui/drawing/trigonometry.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace tessaral {
namespace {

constexpr int kRightAngle = 90;
constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;
constexpr int kSineScale = 16384;

/// Rounding the sine first makes the results exact, and the same on every machine.
std::int64_t FixedPointSine(int degrees) {
    return std::lround(kSineScale * std::sin(degrees % kFullTurn * std::numbers::pi / kHalfTurn));
}

}  // namespace

int SinScaled(int radius, int degrees) { return static_cast<int>(radius * FixedPointSine(degrees) / kSineScale); }

int CosScaled(int radius, int degrees) { return SinScaled(radius, kRightAngle - degrees); }

Point PointOnCircle(int radius, int degrees) { return {CosScaled(radius, degrees), SinScaled(radius, degrees)}; }

}  // namespace tessaral
