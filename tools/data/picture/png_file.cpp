/*
 * Writes an image with a colour map of 256 looks, so that its colour numbers serve directly as
 * indices. Numbers outside the palette look black, and the format has no transparency.
 */
#include "tools/data/picture/png_file.h"

#include <png.h>

#include <stdexcept>

namespace tessaral::tools {

void WritePng(const std::filesystem::path& path, const Image& image, const Palette& palette) {
    std::array<Rgb, 256> looks;
    for (std::size_t number = 0; number < looks.size(); ++number) {
        looks[number] = palette.Look(static_cast<ColourNumber>(number));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGB_COLORMAP;
    png.colormap_entries = looks.size();
    // The looks are passed as plain bytes, so Rgb must stay three bytes in the order red, green,
    // blue.
    if (png_image_write_to_file(&png, path.c_str(), 0, image.Pixels().data(), 0, looks.data()) == 0) {
        throw std::runtime_error(path.string() + ": " + png.message);
    }
}

}  // namespace tessaral::tools
