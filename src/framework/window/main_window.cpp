/*
 * Works out the room for the window on the screen and limits its size to the surface.
 */
#include "framework/window/main_window.h"

#include "framework/graphics/surface.h"
#include "platform/host.h"

namespace tessaral {

Point GetScreenWorkArea() {
    const platform::DisplayMetrics metrics = platform::GetHost().GetDisplay().Metrics();
    // A screen 768 high with a caption and a menu of 20 each leaves 728.
    return {metrics.screen.width, metrics.screen.height - metrics.caption_height - metrics.menu_height};
}

void PlaceWindow(Point size, platform::Placement placement) {
    const Point client = MinPoint(size, GetSurfaceSize());
    platform::GetHost().GetDisplay().PlaceWindow({client.x, client.y}, placement);
}

}  // namespace tessaral
