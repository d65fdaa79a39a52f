#include "platform/desktop/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace tessaral::platform {
namespace {

/// Scaling leaves at least this much screen: room for the game's larger window with its caption and menu.
constexpr Size kSmallestScaledScreen{800, 640};

bool ConnectToDesktop() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Tessaral");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // X11 takes a changed rectangle as it is; through a texture each one would cost a whole frame.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL's last resort would run the game where nobody can see it.
    return driver != "offscreen" || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

Screen::Screen() : available_(ConnectToDesktop()) {
    metrics_.screen = kSmallestScaledScreen;
    metrics_.work_area = Bounds(metrics_.screen);
    if (available_) {
        Measure();
    } else {
        std::fputs("Cannot open a window: there is no graphical display.\n", stderr);
    }
}

Screen::~Screen() { SDL_Quit(); }

void Screen::Measure() {
    SDL_Rect whole;
    if (SDL_GetDisplayBounds(0, &whole) != 0) return;
    SDL_Rect usable = whole;
    SDL_GetDisplayUsableBounds(0, &usable);

    scale_ = std::max(1, std::min(whole.w / kSmallestScaledScreen.width, whole.h / kSmallestScaledScreen.height));
    origin_ = {whole.x, whole.y};
    const Point corner = FromDesktop({usable.x, usable.y});
    metrics_.screen = {whole.w / scale_, whole.h / scale_};
    metrics_.work_area = {corner.x, corner.y, usable.w / scale_, usable.h / scale_};
}

Point Screen::ToDesktop(Point point) const { return {origin_.x + point.x * scale_, origin_.y + point.y * scale_}; }

Point Screen::FromDesktop(Point point) const {
    return {(point.x - origin_.x) / scale_, (point.y - origin_.y) / scale_};
}

}  // namespace tessaral::platform
