/*
 * Builds pictures out of finished ones by mapping each pixel of the result to one of the source.
 * Two functions write into an existing ground; the others leave their input alone and return a
 * fresh image. Clipping comes from Image itself, as At gives clear outside the picture and Set
 * ignores such pixels. Tiling is the exception, because it wraps coordinates instead.
 */
#include "tools/data/picture/compose.h"

namespace tessaral::tools {

void Overlay(Image& ground, const Image& top, int x, int y) {
    for (int row = 0; row < top.Height(); ++row) {
        for (int column = 0; column < top.Width(); ++column) {
            if (top.At(column, row) != kClear) ground.Set(x + column, y + row, top.At(column, row));
        }
    }
}

void Paste(Image& ground, const Image& top, int x, int y) {
    for (int row = 0; row < top.Height(); ++row) {
        for (int column = 0; column < top.Width(); ++column) ground.Set(x + column, y + row, top.At(column, row));
    }
}

Image Cropped(const Image& image, int x, int y, int width, int height) {
    return MakeImage(width, height, [&](int column, int row) { return image.At(x + column, y + row); });
}

Image Mirrored(const Image& image) {
    return MakeImage(image.Width(), image.Height(), [&](int x, int y) { return image.At(image.Width() - 1 - x, y); });
}

Image UpsideDown(const Image& image) {
    return MakeImage(image.Width(), image.Height(), [&](int x, int y) { return image.At(x, image.Height() - 1 - y); });
}

// Width and height swap. In a 3 by 2 image the bottom left pixel (0, 1) lands at (0, 0), since 2 -
// 1 - 0 = 1.
Image TurnedClockwise(const Image& image) {
    return MakeImage(image.Height(), image.Width(), [&](int x, int y) { return image.At(y, image.Height() - 1 - x); });
}

Image TurnedClockwise(Image image, int quarter_turns) {
    for (int turn = 0; turn < quarter_turns; ++turn) image = TurnedClockwise(image);
    return image;
}

Image Enlarged(const Image& image, int factor) {
    return MakeImage(image.Width() * factor, image.Height() * factor,
                     [&](int x, int y) { return image.At(x / factor, y / factor); });
}

// The tile must not be empty, because TiledAt divides by its width and height.
Image Tiled(const Image& tile, int width, int height) {
    return MakeImage(width, height, [&](int x, int y) { return tile.TiledAt(x, y); });
}

Image Recoloured(const Image& image, const std::map<ColourNumber, ColourNumber>& changes) {
    return MakeImage(image.Width(), image.Height(), [&](int x, int y) {
        // The lookup uses the source colour once, so changes of 1 to 2 and 2 to 1 swap the colours
        // and do not chain.
        const auto change = changes.find(image.At(x, y));
        return change != changes.end() ? change->second : image.At(x, y);
    });
}

Image Outlined(const Image& image, ColourNumber colour) {
    return MakeImage(image.Width(), image.Height(), [&](int x, int y) {
        // kClear is 0, so the OR is zero only if all four neighbours are clear. Reading the
        // untouched source keeps the outline one pixel thick.
        const bool touches = (image.At(x - 1, y) | image.At(x + 1, y) | image.At(x, y - 1) | image.At(x, y + 1)) != 0;
        return image.At(x, y) == kClear && touches ? colour : image.At(x, y);
    });
}

Image Stencilled(const Image& image, const Image& stencil) {
    return MakeImage(image.Width(), image.Height(),
                     [&](int x, int y) { return stencil.At(x, y) != kClear ? image.At(x, y) : kClear; });
}

}  // namespace tessaral::tools
