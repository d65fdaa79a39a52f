/*
 * Owns the pixel memory and decides when changes are presented. Drawing writes through
 * `SurfaceRow` and then calls `AddDirtyRect`, which presents the rectangle at once or, while a
 * batch is open, joins it to `dirty` for the last `UnlockScreenUpdate`. `SetScreenSize` replaces
 * the memory, so rows obtained earlier must not be used after it. The state is shared by all these
 * functions and is built on first use.
 */
#include "framework/graphics/surface.h"

#include <algorithm>
#include <utility>

#include "framework/graphics/color_mode.h"
#include "framework/graphics/palette.h"
#include "framework/memory/mem_block.h"
#include "framework/window/main_window.h"
#include "platform/host.h"

namespace tessaral {
namespace {

constexpr Point kInitialSize{640, 480};
constexpr int kLongestSide = 0x7FFF;
constexpr int kLayoutCell = 16;
constexpr int kLowScreenHeight = 400;
constexpr int kWideScreenWidth = 800;

struct ScreenState {
    ScreenState() { Resize(kInitialSize); }

    // The new block is obtained before anything is changed, so a failure leaves the old surface
    // whole. `pixels` is a view of `memory` and has to be taken again after the move. This also
    // runs inside the constructor, so it must not call `Screen()`.
    bool Resize(Point new_size) {
        MemBlock new_pixels;
        if (!new_pixels.Allocate(static_cast<std::size_t>(new_size.x) * new_size.y)) return false;
        memory = std::move(new_pixels);
        pixels = memory.Data();
        size = new_size;
        dirty = {};
        // Entry 16 is black in the initial palette, whichever colour mode is set.
        std::fill(pixels.begin(), pixels.end(), kFirstColorPixel);
        return true;
    }

    MemBlock memory;
    MutableByteSpan pixels;
    Point size;
    bool reaches_window = true;
    int open_batches = 0;
    Rect dirty;
};

ScreenState& Screen() {
    static ScreenState screen;
    return screen;
}

void PresentRect(const Rect& rect) {
    const ScreenState& screen = Screen();
    // Callers may report rectangles that reach past the surface; the display gets the part inside,
    // and nothing is sent for an empty one.
    const Rect area = IntersectRects(rect, GetScreenRect());
    if (area.IsEmpty() || !screen.reaches_window) return;
    platform::GetHost().GetDisplay().Present({screen.pixels, {screen.size.x, screen.size.y}},
                                             {area.x, area.y, area.w, area.h});
}

// Rounds each side down to whole cells: 800 x 600 counts as 800 x 592, and any height from 400 to
// 415 counts as 400.
Point LayoutSize() { return GetSurfaceSize() / kLayoutCell * kLayoutCell; }

}  // namespace

void RegisterSurface(Point size, bool centred) {
    SetScreenSize(size);
    PlaceWindow(size, centred ? platform::Placement::kCentered : platform::Placement::kKeepOnScreen);
}

bool SetScreenSize(Point size) {
    // Each side must be 1..32767. The test comes first, so `Resize` never multiplies a zero or
    // negative side.
    if (!RectContainsPoint(size, {1, 1, kLongestSide, kLongestSide}) || !Screen().Resize(size)) return false;
    InitGraphics();
    return true;
}

void InitGraphics() {
    Screen().reaches_window = true;
    BuildColorTable();
}

void ReleaseGraphics() { Screen().reaches_window = false; }

Point GetSurfaceSize() { return Screen().size; }

Rect GetScreenRect() { return RectFromPoints({}, GetSurfaceSize()); }

MutableByteSpan SurfaceRow(int y) {
    const ScreenState& screen = Screen();
    const auto width = static_cast<std::size_t>(screen.size.x);
    return screen.pixels.subspan(static_cast<std::size_t>(y) * width, width);
}

std::uint8_t GetSurfacePixel(Point point) {
    return RectContainsPoint(point, GetScreenRect()) ? SurfaceRow(point.y)[point.x] : 0;
}

void ClearSurface() {
    std::fill(Screen().pixels.begin(), Screen().pixels.end(), PixelOfColor(0));
    AddDirtyRect(GetScreenRect());
}

void AddDirtyRect(const Rect& rect) {
    ScreenState& screen = Screen();
    if (screen.open_batches == 0) {
        PresentRect(rect);
    } else {
        screen.dirty = UniteRects(screen.dirty, rect);
    }
}

void LockScreenUpdate() { ++Screen().open_batches; }

void UnlockScreenUpdate() {
    ScreenState& screen = Screen();
    // The count is tested before it is lowered, so a stray close cannot make it negative. `dirty`
    // is emptied as it is handed over, ready for the next batch.
    if (screen.open_batches > 0 && --screen.open_batches == 0) PresentRect(std::exchange(screen.dirty, {}));
}

bool Is400LineMode() { return LayoutSize().y == kLowScreenHeight; }

bool Is800Wide() { return LayoutSize().x == kWideScreenWidth; }

bool Is480LineMode() { return !Is400LineMode() && !Is800Wide(); }

}  // namespace tessaral
