#include "framework/window/main_window.h"

#include "platform/host.h"

namespace tessaral {

Point GetScreenWorkArea() {
    const platform::DisplayMetrics metrics = platform::GetHost().GetDisplay().Metrics();
    return {metrics.screen.width, metrics.screen.height - metrics.caption_height - metrics.menu_height};
}

void PlaceWindow(Point size, platform::Placement placement) {
    const Point client = size;  // STUB: the surface is not built yet
    platform::GetHost().GetDisplay().PlaceWindow({client.x, client.y}, placement);
}

}  // namespace tessaral
