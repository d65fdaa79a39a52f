// What the main window's client area shows: the presented pixels and the palette that colours them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace tessaral::platform {

class Frame {
public:
    /// Takes the surface's size and copies `area` of it. Returns the part of the frame that this touched.
    Rect Copy(const SurfaceView& surface, const Rect& area);
    void SetPalette(const Palette& palette) { palette_ = palette; }

    Size GetSize() const { return size_; }
    const Palette& GetPalette() const { return palette_; }
    std::uint8_t IndexAt(int x, int y) const { return pixels_[y * size_.width + x]; }
    Color ColorAt(int x, int y) const { return palette_[IndexAt(x, y)]; }

    /// Paints `area` of the frame into `target`, in which the frame's top left corner lies at `origin`.
    void Paint(Bitmap& target, Point origin, const Rect& area) const;
    Bitmap ToBitmap() const;

private:
    Size size_;
    std::vector<std::uint8_t> pixels_;
    Palette palette_{};
};

}  // namespace tessaral::platform
