// Points and rectangles, in pixels. The window system uses `Rect` (position and size); clipping, lines and boxes use
// `CornerRect` (two inclusive corners).
#pragma once

#include <algorithm>

namespace tessaral {

/// A position, an offset or a size.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point p) { return {-p.x, -p.y}; }
    friend constexpr Point operator*(Point p, int factor) { return {p.x * factor, p.y * factor}; }
    friend constexpr Point operator/(Point p, int divisor) { return {p.x / divisor, p.y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

constexpr Point MinPoint(Point a, Point b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
constexpr Point MaxPoint(Point a, Point b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

/// Covers the columns x..x + w - 1 and the rows y..y + h - 1.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr Point Position() const { return {x, y}; }
    constexpr Point Size() const { return {w, h}; }
    /// The first column and the first row beyond the rectangle.
    constexpr int Right() const { return x + w; }
    constexpr int Bottom() const { return y + h; }
    constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Covers the columns x0..x1 and the rows y0..y1.
struct CornerRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    friend constexpr bool operator==(const CornerRect&, const CornerRect&) = default;
};

constexpr Rect RectFromPoints(Point position, Point size) { return {position.x, position.y, size.x, size.y}; }

/// `rect` moved by `origin`.
constexpr Rect RectAtOrigin(const Rect& rect, Point origin) {
    return RectFromPoints(rect.Position() + origin, rect.Size());
}

/// `rect` with `margin` taken off every side; a negative margin grows it.
constexpr Rect InsetRect(const Rect& rect, int margin) {
    return {rect.x + margin, rect.y + margin, rect.w - 2 * margin, rect.h - 2 * margin};
}

constexpr bool RectContainsPoint(Point p, const Rect& rect) {
    return p.x >= rect.x && p.x < rect.Right() && p.y >= rect.y && p.y < rect.Bottom();
}

/// As `RectContainsPoint`, but the rectangle's outermost pixels do not count.
constexpr bool RectContainsPointStrict(Point p, const Rect& rect) { return RectContainsPoint(p, InsetRect(rect, 1)); }

/// The common part; all zero when there is none.
constexpr Rect IntersectRects(const Rect& a, const Rect& b) {
    const Point start = MaxPoint(a.Position(), b.Position());
    const Point end = MinPoint(a.Position() + a.Size(), b.Position() + b.Size());
    const Rect common = RectFromPoints(start, end - start);
    return common.IsEmpty() ? Rect{} : common;
}

/// The smallest rectangle that covers both; an empty one adds nothing.
constexpr Rect UniteRects(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    const Point start = MinPoint(a.Position(), b.Position());
    return RectFromPoints(start, MaxPoint(a.Position() + a.Size(), b.Position() + b.Size()) - start);
}

/// The ordered corners of the rectangle that two opposite corners span.
constexpr CornerRect CornersFromPoints(Point p, Point q) {
    const Point low = MinPoint(p, q);
    const Point high = MaxPoint(p, q);
    return {low.x, low.y, high.x, high.y};
}

/// A side of length 0 counts as one pixel, and a negative size is turned into ordered corners.
constexpr CornerRect RectToCorners(const Rect& rect) {
    const Point last{rect.Right() - (rect.w != 0 ? 1 : 0), rect.Bottom() - (rect.h != 0 ? 1 : 0)};
    return CornersFromPoints(rect.Position(), last);
}

constexpr Rect CornersToRect(const CornerRect& corners) {
    return {corners.x0, corners.y0, corners.x1 - corners.x0 + 1, corners.y1 - corners.y0 + 1};
}

}  // namespace tessaral
