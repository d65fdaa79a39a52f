/*
 * Rectangle arithmetic in which the right and bottom edges lie just outside.
 */
#include "platform/geometry.h"

#include <algorithm>

namespace tessaral::platform {

Rect Intersection(const Rect& a, const Rect& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    const Rect common{x, y, std::min(a.Right(), b.Right()) - x, std::min(a.Bottom(), b.Bottom()) - y};
    // Rectangles apart give a negative size: x from 0 to 10 and from 20 to 25 make 10 - 20 = -10.
    // That becomes the zero rectangle.
    return common.IsEmpty() ? Rect{} : common;
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

Rect Centered(Size size, const Rect& area) {
    // A width of 700 in an area 640 wide starts at 320 - 350 = -30.
    return {area.x + area.width / 2 - size.width / 2, area.y + area.height / 2 - size.height / 2, size.width,
            size.height};
}

}  // namespace tessaral::platform
