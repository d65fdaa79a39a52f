// Integer sines, for placing things on circles. Angles are in degrees; results are rounded toward zero.
#pragma once

#include "framework/base/geometry.h"

namespace tessaral {

int SinScaled(int radius, int degrees);
int CosScaled(int radius, int degrees);
Point PointOnCircle(int radius, int degrees);

}  // namespace tessaral
