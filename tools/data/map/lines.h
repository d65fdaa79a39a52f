// Lines and noise: what makes a list of coordinates look drawn by hand.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace tessaral::tools {

/// A place on a picture, in pixels.
struct Spot {
    double x = 0;
    double y = 0;

    Spot operator+(Spot other) const { return {x + other.x, y + other.y}; }
    Spot operator-(Spot other) const { return {x - other.x, y - other.y}; }
    Spot operator*(double factor) const { return {x * factor, y * factor}; }
};

using Line = std::vector<Spot>;

double Distance(Spot a, Spot b);

/// A smooth curve through two or more points, as spots about a pixel apart.
Line CurveThrough(const Line& points);

/// The line pushed aside by up to `reach` pixels. The push depends on the place alone, so lines that meet still do.
Line Wavering(Line line, double reach);

/// SVG path data.
std::string PathData(std::span<const Spot> line);

/// From 0 to 1, the same for the same arguments and unrelated for any others.
double Chance(int a, int b);

/// From -1 to 1, in soft patches about `size` pixels across.
double Mottle(Spot spot, double size);

}  // namespace tessaral::tools
