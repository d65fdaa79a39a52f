// Putting images together. Everything clips; MakeImage serves for whatever is not here.
#pragma once

#include <map>

#include "tools/data/picture/image.h"

namespace tessaral::tools {

/// Lays `top` over `ground`, which shows through its clear pixels.
void Overlay(Image& ground, const Image& top, int x = 0, int y = 0);

/// Copies all of `top`, clear pixels too.
void Paste(Image& ground, const Image& top, int x = 0, int y = 0);

Image Cropped(const Image& image, int x, int y, int width, int height);
Image Mirrored(const Image& image);
Image UpsideDown(const Image& image);
Image TurnedClockwise(const Image& image);
Image TurnedClockwise(Image image, int quarter_turns);
Image Enlarged(const Image& image, int factor);
Image Tiled(const Image& tile, int width, int height);

/// Colours that `changes` does not list stay.
Image Recoloured(const Image& image, const std::map<ColourNumber, ColourNumber>& changes);

/// The clear pixels beside, above and below the figure take the colour.
Image Outlined(const Image& image, ColourNumber colour);

/// The pixels of `image` where `stencil` is not clear.
Image Stencilled(const Image& image, const Image& stencil);

}  // namespace tessaral::tools
