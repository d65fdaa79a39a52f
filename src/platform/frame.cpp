/*
 * Keeps the presented pixels as palette indices and looks up their colours only when painting. A
 * new palette therefore recolours everything at the next Paint, with no new Copy.
 */
#include "platform/frame.h"

#include <algorithm>
#include <cstring>

namespace tessaral::platform {

Rect Frame::Copy(const SurfaceView& surface, const Rect& area) {
    const bool resized = surface.size != size_;
    if (resized) {
        size_ = surface.size;
        // Old pixels mean nothing at another width, so all start at index 0, and the whole frame
        // is reported as touched.
        pixels_.assign(static_cast<std::size_t>(size_.width) * size_.height, 0);
    }
    const Rect part = Intersection(area, Bounds(size_));
    for (int y = part.y; y < part.Bottom(); ++y) {
        // Both sides now have the same width, so one offset serves both.
        const int start = y * size_.width + part.x;
        std::memcpy(&pixels_[start], &surface.pixels[start], part.width);
    }
    return resized ? Bounds(size_) : part;
}

void Frame::Paint(Bitmap& target, Point origin, const Rect& area) const {
    std::array<Argb, kPaletteSize> table{};
    std::ranges::transform(palette_, table.begin(), [](Color color) { return Opaque(color); });
    const Argb* colors = table.data();

    // The target's bounds as the frame sees them: with an origin of y = -30, room starts at row 30
    // and the rows above are cut.
    const Rect room{-origin.x, -origin.y, target.size.width, target.size.height};
    const Rect part = Intersection(Intersection(area, Bounds(size_)), room);
    for (int y = part.y; y < part.Bottom(); ++y) {
        const std::uint8_t* from = &pixels_[y * size_.width + part.x];
        Argb* to = &target.At(origin.x + part.x, origin.y + y);
        for (int x = 0; x < part.width; ++x) to[x] = colors[from[x]];
    }
}

Bitmap Frame::ToBitmap() const {
    Bitmap bitmap(size_);
    Paint(bitmap, {}, Bounds(size_));
    return bitmap;
}

}  // namespace tessaral::platform
