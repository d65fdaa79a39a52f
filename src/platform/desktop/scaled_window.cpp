/*
 * Keeps a window's picture in canvas_ at its unscaled size and enlarges it by the screen's
 * whole-number factor on its way to the desktop. Callers set the size with SetArea, then Show
 * opens the window the first time and afterwards copies just the part that changed. Open windows
 * are listed in screen_.windows from oldest to newest, and both the stacking of a new window and
 * the return of the keyboard rely on that order.
 */
#include "platform/desktop/scaled_window.h"

namespace tessaral::platform {
namespace {

constexpr int kBitsPerPixel = 32;
constexpr Argb kBlack = Opaque(0x000000);

// The surface borrows the bitmap's memory, so the bitmap must outlive it and keep its size.
SurfaceHandle Wrap(Bitmap& bitmap, Uint32 format) {
    const int pitch = bitmap.size.width * static_cast<int>(sizeof(Argb));
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.width, bitmap.size.height,
                                                            kBitsPerPixel, pitch, format));
}

}  // namespace

SurfaceHandle ToSurface(const Bitmap& bitmap, int scale) {
    Bitmap enlarged({bitmap.size.width * scale, bitmap.size.height * scale});
    for (int y = 0; y < enlarged.size.height; ++y) {
        // Each pixel becomes a square block: at scale 2, columns 4 and 5 both read column 2.
        for (int x = 0; x < enlarged.size.width; ++x) enlarged.At(x, y) = bitmap.At(x / scale, y / scale);
    }
    // The duplicate owns its pixels, while the wrapped ones vanish with the enlarged bitmap on
    // return.
    return SurfaceHandle(SDL_DuplicateSurface(Wrap(enlarged, SDL_PIXELFORMAT_ARGB8888).get()));
}

ScaledWindow::ScaledWindow(Screen& screen, const std::string& title, const std::string& window_class,
                           const Bitmap& icon)
    : screen_(screen) {
    // After either early return window_ is null and the window is not listed, which the destructor
    // checks for.
    if (!screen.IsAvailable()) return;
    // The size is a placeholder until SetArea, and the window stays hidden until Show.
    window_.reset(SDL_CreateWindow(title.c_str(), 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    if (!window_) return;
    constexpr int kIconScale = 2;  // task bars enlarge a small icon with a blur
    if (!icon.pixels.empty()) SDL_SetWindowIcon(window_.get(), ToSurface(icon, kIconScale).get());
    if (!window_class.empty()) beacon_.emplace(window_class);
    screen_.windows.push_back(this);
}

ScaledWindow::~ScaledWindow() {
    if (!window_) return;
    // Leaves the list first, so that the last entry below is the newest window still open.
    std::erase(screen_.windows, this);
    window_.reset();
    // Not every desktop hands the keyboard back by itself.
    if (!screen_.windows.empty()) SDL_SetWindowInputFocus(screen_.windows.back()->Get());
}

Rect ScaledWindow::Area() const {
    Point position;
    // Asked of the desktop each time, as the user may have moved the window. The size comes from
    // the canvas, whatever the desktop made of it.
    SDL_GetWindowPosition(window_.get(), &position.x, &position.y);
    position = screen_.FromDesktop(position);
    return {position.x, position.y, canvas_.size.width, canvas_.size.height};
}

void ScaledWindow::SetArea(const Rect& area) {
    const Size size{area.width, area.height};
    if (size != canvas_.size) {
        // A new size discards the old picture for a black one, which must be drawn again; a mere
        // move keeps it.
        canvas_ = Bitmap(size, kBlack);
        SDL_SetWindowSize(window_.get(), size.width * screen_.Scale(), size.height * screen_.Scale());
    }
    const Point position = screen_.ToDesktop({area.x, area.y});
    SDL_SetWindowPosition(window_.get(), position.x, position.y);
}

void ScaledWindow::StayAbovePrevious() {
    // Counts on this being the newest window, so that the one before it is second from the end.
    if (screen_.windows.size() < 2) return;
    const ScaledWindow& previous = *screen_.windows.end()[-2];
    if (previous.is_shown_) SDL_SetWindowModalFor(window_.get(), previous.window_.get());
}

void ScaledWindow::Show(const Rect& part) {
    if (is_shown_) {
        Copy(Intersection(part, Bounds(canvas_.size)));
        return;
    }
    // Set before Repaint, which does nothing for a window not yet shown. The first time the whole
    // canvas is copied, whatever part was asked for.
    is_shown_ = true;
    SDL_ShowWindow(window_.get());
    Repaint();
}

void ScaledWindow::Repaint() {
    if (is_shown_) Copy(Bounds(canvas_.size));
}

void ScaledWindow::Copy(const Rect& part) {
    // Fetched on every copy, because SDL's window surface becomes invalid when the window changes
    // size.
    SDL_Surface* target = SDL_GetWindowSurface(window_.get());
    if (target == nullptr || part.IsEmpty()) return;
    const int scale = screen_.Scale();
    const SDL_Rect from{part.x, part.y, part.width, part.height};
    // The blit cuts this to the window, which a tiling desktop may have given another size.
    SDL_Rect to{part.x * scale, part.y * scale, part.width * scale, part.height * scale};
    // The format without alpha makes this a plain copy instead of a blend. The blit writes the
    // rectangle it really drew back into `to`, and only that is updated.
    SDL_BlitScaled(Wrap(canvas_, SDL_PIXELFORMAT_RGB888).get(), &from, target, &to);
    SDL_UpdateWindowSurfaceRects(window_.get(), &to, 1);
}

void ScaledWindow::Raise() {
    if (!is_shown_) return;
    // Raising alone does not bring back a minimized window.
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
}

Point ScaledWindow::Unscale(int x, int y) const {
    // Rounds down, so that the first pixel outside the window is not taken for the first one inside.
    const auto unscale = [scale = screen_.Scale()](int value) {
        // At scale 2, -1 becomes (-1 - 2 + 1) / 2 = -1, where plain division would give 0.
        return (value < 0 ? value - scale + 1 : value) / scale;
    };
    return {unscale(x), unscale(y)};
}

Point ScaledWindow::PointerPosition() const {
    Point pointer;
    Point corner;
    SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
    SDL_GetWindowPosition(window_.get(), &corner.x, &corner.y);
    // Both points are in desktop pixels, so they are subtracted before unscaling. The result may
    // be negative or past the canvas when the pointer is outside.
    return Unscale(pointer.x - corner.x, pointer.y - corner.y);
}

}  // namespace tessaral::platform
