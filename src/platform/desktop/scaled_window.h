// A desktop window that shows a bitmap at the screen's scale. All coordinates here are unscaled.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/desktop/beacon.h"
#include "platform/desktop/handle.h"
#include "platform/desktop/screen.h"

namespace tessaral::platform {

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

/// A copy of the bitmap in SDL's form, `scale` times as large.
SurfaceHandle ToSurface(const Bitmap& bitmap, int scale);

class ScaledWindow {
public:
    /// Starts hidden. A window with a class can be raised by other processes.
    ScaledWindow(Screen& screen, const std::string& title, const std::string& window_class, const Bitmap& icon);
    ScaledWindow(const ScaledWindow&) = delete;
    ScaledWindow& operator=(const ScaledWindow&) = delete;
    ~ScaledWindow();

    bool Exists() const { return window_ != nullptr; }
    SDL_Window* Get() const { return window_.get(); }
    Uint32 Id() const { return SDL_GetWindowID(window_.get()); }

    /// On the screen, without the desktop's frame.
    Rect Area() const;
    /// A new size blanks the canvas.
    void SetArea(const Rect& area);
    /// Keeps this window above the one opened before it, as a dialog.
    void StayAbovePrevious();

    Bitmap& Canvas() { return canvas_; }
    /// Brings that part of the canvas to the screen, showing the window if it was hidden.
    void Show(const Rect& part);
    void Repaint();
    void Raise();
    bool TakeRaiseRequest() const { return beacon_ && beacon_->TakeCall(); }

    /// From the position in one of this window's pointer events.
    Point Unscale(int x, int y) const;
    /// Where the pointer is, even outside the window.
    Point PointerPosition() const;

private:
    void Copy(const Rect& part);

    Screen& screen_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    std::optional<Beacon> beacon_;
    Bitmap canvas_;
    bool is_shown_ = false;
};

}  // namespace tessaral::platform
