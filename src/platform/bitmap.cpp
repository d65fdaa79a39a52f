/*
 * Makes bitmaps, either filled with one colour or drawn from rows of text.
 */
#include "platform/bitmap.h"

#include <algorithm>

namespace tessaral::platform {

Bitmap::Bitmap(Size bitmap_size, Argb fill)
    : size(bitmap_size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

Bitmap BitmapFromGrid(std::span<const std::string_view> rows, std::span<const GridInk> inks) {
    Size size{0, static_cast<int>(rows.size())};
    // The longest row sets the width; shorter ones stay transparent on the right.
    for (const std::string_view row : rows) size.width = std::max(size.width, static_cast<int>(row.size()));

    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            // If two inks share a symbol, the first one counts.
            const auto ink = std::ranges::find(inks, rows[y][x], &GridInk::symbol);
            if (ink != inks.end()) bitmap.At(x, y) = Opaque(ink->rgb);
        }
    }
    return bitmap;
}

}  // namespace tessaral::platform
