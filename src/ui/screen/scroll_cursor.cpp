/*
 * Gives each scroll direction that is added its own host cursor and switches the pointer between
 * them. The direction last set is remembered, so that asking for it again does not reach the
 * display.
 */
#include "ui/screen/scroll_cursor.h"

#include <map>

#include "framework/base/run_state.h"
#include "platform/host.h"

namespace tessaral {
namespace {

RunState<std::map<ScrollDirection, int>> host_cursors;
RunState<ScrollDirection> shown{ScrollDirection::kNone};

}  // namespace

void AddScrollCursor(ScrollDirection direction, const platform::Cursor& cursor) {
    (*host_cursors)[direction] = platform::GetHost().GetDisplay().AddCursor(cursor);
}

void SetScrollCursor(ScrollDirection direction) {
    if (direction == *shown) return;
    *shown = direction;
    // A direction that was never added falls back to the ordinary arrow.
    const auto found = host_cursors->find(direction);
    platform::GetHost().GetDisplay().SetCursor(found != host_cursors->end() ? found->second
                                                                            : platform::Display::kArrowCursor);
}

ScrollDirection GetScrollCursorDirection() { return *shown; }

}  // namespace tessaral
