// The screen and the program's one main window.
#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace tessaral::platform {

/// The class of the game's main window, by which the launcher finds a running game.
inline constexpr std::string_view kGameWindowClass = "『Tessaral』中文視窗版";

struct DisplayMetrics {
    Size screen;
    /// The part of the screen that the desktop's own panels leave free.
    Rect work_area;
    int caption_height = 20;
    int menu_height = 20;
    /// Entries of the palette device; 0 for a display that offers none.
    int palette_size = kPaletteSize;
};

/// An item of the menu bar or of one of its popups. A '&' in the label marks the next letter as the item's Alt key.
struct MenuItem {
    std::string label;
    int command = 0;
    std::vector<MenuItem> popup;
};

struct WindowSetup {
    std::string window_class;
    std::string title;
    Bitmap icon;
    std::vector<MenuItem> menu;
};

enum class Placement { kKeepPosition, kCentered, kKeepOnScreen };

/// The host keeps what was presented and repaints the window from that by itself.
class Display {
public:
    virtual ~Display() = default;

    virtual DisplayMetrics Metrics() const = 0;

    /// The window stays hidden until something is presented.
    virtual bool OpenWindow(const WindowSetup& setup) = 0;
    virtual void CloseWindow() = 0;
    /// Sizes the window for a client area below its menu bar.
    virtual void PlaceWindow(Size client, Placement placement) = 0;

    /// Copies `area` of the surface to the same place of the client area. Cheap: it never waits for the monitor.
    virtual void Present(const SurfaceView& surface, const Rect& area) = 0;
    /// Shows everything presented so far in the new colours.
    virtual void SetPalette(const Palette& palette) = 0;

    /// Makes a cursor known to the host; the result is its number for SetCursor.
    virtual int AddCursor(const Cursor& cursor) = 0;
    virtual void SetCursor(int cursor) = 0;

    static constexpr int kArrowCursor = -1;
};

}  // namespace tessaral::platform
