// A window that exists only in memory, for tests to inspect and to save as a picture.
#pragma once

#include <optional>

#include "platform/display.h"
#include "platform/frame.h"

namespace tessaral::platform {

bool SavePng(const Bitmap& bitmap, const std::string& path);

/// Presenting needs no open window, and the last frame outlasts the window.
class HeadlessDisplay final : public Display {
public:
    explicit HeadlessDisplay(Size screen) : metrics{.screen = screen, .work_area = Bounds(screen)} {}

    /// Makes the screen so large that the desktop leaves this much room for the window's client area.
    void SetDesktopRoom(Size room) {
        metrics.screen = {room.width, room.height + metrics.caption_height + metrics.menu_height};
    }

    DisplayMetrics Metrics() const override { return metrics; }
    bool OpenWindow(const WindowSetup& setup) override;
    void CloseWindow() override { window.reset(); }
    void PlaceWindow(Size client, Placement /*placement*/) override { client_size = client; }
    void Present(const SurfaceView& surface, const Rect& area) override;
    void SetPalette(const Palette& palette) override { frame.SetPalette(palette); }
    int AddCursor(const Cursor& cursor) override;
    void SetCursor(int cursor) override { current_cursor = cursor; }

    bool SavePng(const std::string& path) const { return platform::SavePng(frame.ToBitmap(), path); }

    DisplayMetrics metrics;
    std::optional<WindowSetup> window;
    Size client_size;
    Frame frame;
    long present_count = 0;
    Rect last_presented;
    std::vector<Cursor> cursors;
    int current_cursor = kArrowCursor;
};

}  // namespace tessaral::platform
