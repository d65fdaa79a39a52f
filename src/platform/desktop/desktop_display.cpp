/*
 * Composes the main window from the game's frame, a movie picture and the menu bar. Callers work
 * in client coordinates, whose origin lies below the menu bar, while the changed area is kept in
 * window coordinates. Changes gather in one rectangle until Flush paints and shows it. Without a
 * window, most operations quietly do nothing.
 */
#include "platform/desktop/desktop_display.h"

#include <algorithm>
#include <utility>

#include "platform/desktop/native_look.h"

namespace tessaral::platform {
namespace {

constexpr Size kClientUntilPlaced{640, 480};

// Only the origin moves; the size is left alone, so a caller that converts a whole window must
// take off the menu's height itself.
Rect ClientToWindow(const Rect& area) { return {area.x, area.y + MenuBar::kHeight, area.width, area.height}; }

Rect WindowToClient(const Rect& area) { return {area.x, area.y - MenuBar::kHeight, area.width, area.height}; }

}  // namespace

bool DesktopDisplay::OpenWindow(const WindowSetup& setup) {
    window_.emplace(screen_, setup.title, setup.window_class, setup.icon);
    if (!window_->Exists()) {
        // A window that failed to open is dropped, so that elsewhere a set window_ means a usable
        // one.
        window_.reset();
        return false;
    }
    menu_ = MenuBar(setup.menu);
    PlaceWindow(kClientUntilPlaced, Placement::kCentered);
    return true;
}

void DesktopDisplay::PlaceWindow(Size client, Placement placement) {
    if (!window_) return;
    const DisplayMetrics& metrics = screen_.Metrics();
    Rect area = window_->Area();
    area.width = client.width;
    area.height = client.height + MenuBar::kHeight;
    if (placement == Placement::kCentered) {
        // Centering leaves room for the caption: on a 1024 by 768 screen with a caption of 20, the
        // window is centered in the 748 rows below it.
        const Rect below_caption{0, metrics.caption_height, metrics.screen.width,
                                 metrics.screen.height - metrics.caption_height};
        area = Centered({area.width, area.height}, below_caption);
    } else if (placement == Placement::kKeepOnScreen) {
        // On a screen 1024 wide, a window 640 wide at x = 500 moves to 1024 - 640 = 384; one at x
        // = 100 stays.
        area.x = std::min(area.x, metrics.screen.width - area.width);
        area.y = std::min(area.y, metrics.screen.height - area.height);
    }
    window_->SetArea(area);
    InvalidateAll();
}

std::optional<Rect> DesktopDisplay::ClientArea() const {
    if (!window_) return std::nullopt;
    Rect area = ClientToWindow(window_->Area());
    area.height -= MenuBar::kHeight;
    return area;
}

void DesktopDisplay::Present(const SurfaceView& surface, const Rect& area) {
    changed_ = Union(changed_, ClientToWindow(frame_.Copy(surface, area)));
}

void DesktopDisplay::SetPalette(const Palette& palette) {
    // A new palette can alter every pixel, so setting the same one again is worth catching.
    if (palette == frame_.GetPalette()) return;
    frame_.SetPalette(palette);
    InvalidateAll();
}

void DesktopDisplay::ShowMoviePicture(const Bitmap* picture) {
    movie_picture_ = picture;
    InvalidateAll();
}

void DesktopDisplay::InvalidateAll() {
    if (window_) changed_ = Bounds(window_->Canvas().size);
}

void DesktopDisplay::Flush() {
    // The area is taken even when nothing can be painted, so changes made without a window or a
    // frame are forgotten.
    const Rect changed = std::exchange(changed_, {});
    if (!window_ || changed.IsEmpty() || frame_.GetSize() == Size{}) return;

    Bitmap& canvas = window_->Canvas();
    // The order is the stacking: the movie covers the frame, and the menu is painted over both.
    frame_.Paint(canvas, {0, MenuBar::kHeight}, WindowToClient(changed));
    if (movie_picture_ != nullptr) {
        DrawPicture(canvas, *movie_picture_, ClientToWindow(Bounds(frame_.GetSize())), changed);
    }
    if (changed.y < MenuBar::kHeight || menu_.IsActive()) menu_.Paint(canvas);
    window_->Show(changed);
}

int DesktopDisplay::AddCursor(const Cursor& cursor) {
    if (!screen_.IsAvailable()) return kArrowCursor;
    const int scale = screen_.Scale();
    // The hot spot grows with the picture: at scale 2, (4, 6) becomes (8, 12).
    cursors_.emplace_back(SDL_CreateColorCursor(ToSurface(cursor.picture, scale).get(), cursor.hot_spot.x * scale,
                                                cursor.hot_spot.y * scale));
    // The number is the index in cursors_. Entries are never removed, so numbers given out stay
    // valid.
    return static_cast<int>(cursors_.size()) - 1;
}

void DesktopDisplay::SetCursor(int cursor) {
    cursor_ = cursor;
    UpdateCursor();
}

void DesktopDisplay::SetPointerOverMenu(bool over_menu) {
    pointer_over_menu_ = over_menu;
    UpdateCursor();
}

void DesktopDisplay::UpdateCursor() {
    if (!window_) return;
    const bool is_arrow = pointer_over_menu_ || cursor_ == kArrowCursor;
    // A number that AddCursor did not give makes at() throw.
    SDL_Cursor* wanted = is_arrow ? SDL_GetDefaultCursor() : cursors_.at(cursor_).get();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

}  // namespace tessaral::platform
