/*
 * Lays out, draws and tracks the rows of a list menu inside a window that owns them. The
 * constructor fixes the number of visible rows and the area, and adds a scroll bar if some items
 * do not fit. Drawing and hit testing both start from `TopRow`, so the row numbers passed around
 * are indices into the items, not places on screen.
 */
#include "ui/widgets/menu_rows.h"

#include <algorithm>
#include <utility>

#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"

namespace tessaral {
namespace {

constexpr int kRowHeight = 20;

// Counts in narrow glyphs, one for each byte of text. The minimum is rounded down to whole glyphs:
// were a glyph 8 wide, 60 would give 7 columns, and a text of 10 bytes with the spare column 11,
// or 88.
int RowWidth(const std::vector<std::string>& items, int minimum_width, RowFit fit) {
    const int spare = fit == RowFit::kSpareColumn ? 1 : 0;
    int columns = std::max(minimum_width / kNarrowGlyphWidth, 1);
    for (const std::string& item : items) columns = std::max(columns, static_cast<int>(item.size()) + spare);
    return columns * kNarrowGlyphWidth;
}

}  // namespace

// The initializers build on each other, so `items_` must be declared before `visible_rows_` and
// that before `area_`. Twelve items with a limit of 8 give an area 160 high and a scroll bar.
MenuRows::MenuRows(BaseWindow& window, std::vector<std::string> items, int minimum_width, int row_limit,
                   const ButtonLook& look, RowFit fit)
    : window_(window),
      items_(std::move(items)),
      look_(look),
      visible_rows_(std::min(Count(), std::max(row_limit, 1))),
      area_{kFrameBreadth, kMenuStripHeight, RowWidth(items_, minimum_width, fit), visible_rows_ * kRowHeight} {
    if (!Scrolls()) return;
    scroll_bar_.SetRect({area_.Right(), area_.y, kScrollBarThickness, area_.h});
    scroll_bar_.SetRange({.maximum = Count(), .page = visible_rows_});
    // The handler holds `this`, so the object must stay where it was built.
    scroll_bar_.SetHandler([this](ScrollAction) { Draw(); });
    window.AddChild(scroll_bar_);
}

Point MenuRows::WindowSize() const {
    return {area_.Right() + (Scrolls() ? kScrollBarThickness : 0) + kFrameBreadth, area_.Bottom() + kFrameBreadth};
}

void MenuRows::Draw() const {
    for (int row = TopRow(); row < TopRow() + visible_rows_; ++row) DrawRow(row, false);
}

std::optional<int> MenuRows::RowAt(Point point) const {
    if (!RectContainsPoint(point, area_)) return std::nullopt;
    return TopRow() + (point.y - area_.y) / kRowHeight;
}

// The first pass takes the button as down at `pressed_at`, which presses a row at once. The row is
// updated before the button is tested, so the result is the one under the pointer at the release,
// or nothing if that is outside the rows. It is left drawn as pressed.
std::optional<int> MenuRows::Track(Point pressed_at) const {
    std::optional<int> pressed;
    for (PointerState pointer{pressed_at, true};; pointer = ReadPointer()) {
        const std::optional<int> row = RowAt(pointer.position);
        if (row != pressed) {
            if (pressed) DrawRow(*pressed, false);
            if (row) DrawRow(*row, true);
            pressed = row;
        }
        if (!pointer.left) return pressed;
        IdleUntilInput();
    }
}

void MenuRows::DrawRow(int row, bool pressed) const {
    const Rect place{area_.x, area_.y + (row - TopRow()) * kRowHeight, area_.w, kRowHeight};
    DrawListRow(window_.Context(), place, pressed, items_[row], look_);
}

}  // namespace tessaral
