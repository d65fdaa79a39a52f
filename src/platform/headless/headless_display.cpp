/*
 * Presenting copies pixels into a frame in memory and counts the call, so a test can look at the
 * picture afterwards. Cursors are numbered from 0 in the order they are added.
 */
#include "platform/headless/headless_display.h"

#include <png.h>

#include <bit>

namespace tessaral::platform {

bool SavePng(const Bitmap& bitmap, const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.size.width;
    image.height = bitmap.size.height;
    // These formats name bytes in memory order: a 32-bit pixel with alpha in its top byte reads as
    // BGRA on a little-endian machine.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    return !bitmap.pixels.empty() &&
           png_image_write_to_file(&image, path.c_str(), 0, bitmap.pixels.data(), 0, nullptr) != 0;
}

bool HeadlessDisplay::OpenWindow(const WindowSetup& setup) {
    window = setup;
    return true;
}

void HeadlessDisplay::Present(const SurfaceView& surface, const Rect& area) {
    frame.Copy(surface, area);
    last_presented = area;
    ++present_count;
}

int HeadlessDisplay::AddCursor(const Cursor& cursor) {
    cursors.push_back(cursor);
    return static_cast<int>(cursors.size()) - 1;
}

}  // namespace tessaral::platform
