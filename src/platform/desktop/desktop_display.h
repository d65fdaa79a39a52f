// The main window: the menu bar, and below it the game's frame with a movie over it when one is showing.
// Presenting only notes what has changed; the changes reach the screen together, when Flush is called.
#pragma once

#include "platform/desktop/menu_bar.h"
#include "platform/desktop/scaled_window.h"
#include "platform/frame.h"

namespace tessaral::platform {

class DesktopDisplay final : public Display {
public:
    explicit DesktopDisplay(Screen& screen) : screen_(screen) {}

    DisplayMetrics Metrics() const override { return screen_.Metrics(); }
    bool OpenWindow(const WindowSetup& setup) override;
    void CloseWindow() override { window_.reset(); }
    void PlaceWindow(Size client, Placement placement) override;
    void Present(const SurfaceView& surface, const Rect& area) override;
    void SetPalette(const Palette& palette) override;
    int AddCursor(const Cursor& cursor) override;
    void SetCursor(int cursor) override;

    /// Null while the window is closed.
    ScaledWindow* Window() { return window_ ? &*window_ : nullptr; }
    /// On the screen; nothing while the window is closed.
    std::optional<Rect> ClientArea() const;

    MenuBar& Menu() { return menu_; }
    void InvalidateAll();
    /// Over the menu the cursor is the arrow, whatever the game has chosen.
    void SetPointerOverMenu(bool over_menu);

    /// The picture is not copied: it must live until it is replaced, or taken away with null.
    void ShowMoviePicture(const Bitmap* picture);

    bool HasChanges() const { return !changed_.IsEmpty(); }
    void Flush();

private:
    void UpdateCursor();

    Screen& screen_;
    std::optional<ScaledWindow> window_;
    MenuBar menu_;
    Frame frame_;
    const Bitmap* movie_picture_ = nullptr;
    /// In the window's coordinates.
    Rect changed_;

    std::vector<Handle<SDL_Cursor, SDL_FreeCursor>> cursors_;
    int cursor_ = kArrowCursor;
    bool pointer_over_menu_ = false;
};

}  // namespace tessaral::platform
