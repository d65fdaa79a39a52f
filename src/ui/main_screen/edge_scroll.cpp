#include "ui/main_screen/edge_scroll.h"

#include "framework/base/run_state.h"
#include "framework/input/pointer.h"
#include "framework/timing/waits.h"
#include "ui/map/map_view.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr int kEdgeBreadth = 16;
/// With the step's own pause, 20 steps a second: slow enough to stop where one wants.
constexpr int kExtraStepsWhileHeld = 2;

RunState<bool> hot_area_cursor_on{false};

}  // namespace

ScrollDirection MainScreenEdgeScrollDirection(Point point) {
    ScrollDirection direction = ScrollDirection::kNone;
    // A pointer that has left the window reads as lying on the outermost pixel.
    if (!RectContainsPointStrict(point, GetGameArea())) return direction;
    const Rect middle = InsetRect(GetGameArea(), kEdgeBreadth);
    const Point origin = GetMapViewOrigin();
    const Point limit = GetMapViewLimit();
    if (point.y < middle.y && origin.y > 0) direction |= ScrollDirection::kUp;
    if (point.y >= middle.Bottom() && origin.y < limit.y) direction |= ScrollDirection::kDown;
    if (point.x < middle.x && origin.x > 0) direction |= ScrollDirection::kLeft;
    if (point.x >= middle.Right() && origin.x < limit.x) direction |= ScrollDirection::kRight;
    return direction;
}

void ScrollMapWhileHeld(ScrollDirection direction) {
    while (direction != ScrollDirection::kNone) {
        ScrollMapStep(direction);
        WaitSteps(kExtraStepsWhileHeld);
        const PointerState pointer = ReadMouse();
        UpdateMapScrollCursor(pointer.position);
        direction = pointer.left ? MainScreenEdgeScrollDirection(pointer.position) : ScrollDirection::kNone;
    }
}

void UpdateMapScrollCursor(Point pointer) {
    // While it is off the cursor may be the battle map's.
    if (*hot_area_cursor_on) SetScrollCursor(MainScreenEdgeScrollDirection(pointer));
}

bool IsHotAreaCursorOn() { return *hot_area_cursor_on; }

// The next tick brings the scroll cursor back if it is due.
HotAreaCursorScope::HotAreaCursorScope(bool on) {
    *hot_area_cursor_on = on;
    SetScrollCursor(ScrollDirection::kNone);
}

HotAreaCursorScope::~HotAreaCursorScope() {
    *hot_area_cursor_on = was_on_;
    SetScrollCursor(ScrollDirection::kNone);
}

}  // namespace tessaral
