// How colour numbers become pixel values of the surface.
#pragma once

#include <cstdint>

namespace tessaral {

enum class ColorMode {
    k8Colors,    ///< As `k16Colors`, but planar images have three planes.
    k16Colors,   ///< The normal mode: colour c is pixel value 16 + c.
    k256Colors,  ///< Colours are pixel values as they stand.
};

/// The pixel value of colour 0 of the 16 colours.
inline constexpr std::uint8_t kFirstColorPixel = 0x10;
inline constexpr std::uint8_t kColorBits = 0x0F;

constexpr std::uint8_t PixelOf16Color(int color) { return kFirstColorPixel | (color & kColorBits); }

ColorMode GetColorMode();
void SetColorMode(ColorMode mode);

/// The pixel value that `color` has in the current mode.
std::uint8_t PixelOfColor(int color);

/// How many planes a planar image has in the current mode.
int CurrentPlanes();

/// Another colour mode for the length of a scope.
class ScopedColorMode {
public:
    explicit ScopedColorMode(ColorMode mode) : previous_(GetColorMode()) { SetColorMode(mode); }
    ~ScopedColorMode() { SetColorMode(previous_); }
    ScopedColorMode(const ScopedColorMode&) = delete;
    ScopedColorMode& operator=(const ScopedColorMode&) = delete;

private:
    ColorMode previous_;
};

}  // namespace tessaral
