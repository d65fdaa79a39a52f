// Positions and sizes on the host's screen, in pixels before any display scaling.
#pragma once

namespace tessaral::platform {

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect Bounds(Size size) { return {0, 0, size.width, size.height}; }

Rect Intersection(const Rect& a, const Rect& b);
/// The smallest rectangle around both; an empty one adds nothing.
Rect Union(const Rect& a, const Rect& b);
/// A rectangle of `size` in the middle of `area`, which it may overhang.
Rect Centered(Size size, const Rect& area);

}  // namespace tessaral::platform
