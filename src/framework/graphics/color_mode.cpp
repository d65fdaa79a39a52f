/*
 * Holds the colour mode that the drawing code shares and derives pixel values and plane counts
 * from it at the time of the call; colour 3 is pixel 0x13 outside the 256-colour mode.
 */
#include "framework/graphics/color_mode.h"

#include "framework/base/run_state.h"
#include "framework/images/image_forms.h"

namespace tessaral {
namespace {

RunState<ColorMode> color_mode{ColorMode::k16Colors};

}  // namespace

ColorMode GetColorMode() { return *color_mode; }

void SetColorMode(ColorMode mode) { *color_mode = mode; }

std::uint8_t PixelOfColor(int color) {
    return *color_mode == ColorMode::k256Colors ? static_cast<std::uint8_t>(color) : PixelOf16Color(color);
}

int CurrentPlanes() { return *color_mode == ColorMode::k8Colors ? kPlanesOf8Colors : kPlanesOf16Colors; }

}  // namespace tessaral
