// The body of a list menu: rows of text below a strip to drag the window by, with a scroll bar when not all fit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/widgets/scroll_list.h"
#include "ui/widgets/text_buttons.h"
#include "ui/windows/base_window.h"

namespace tessaral {

inline constexpr int kMenuStripHeight = 16;

/// The menus of the strategic screens leave one character of room beside their longest text; the battle's do not.
enum class RowFit { kSpareColumn, kTight };

/// A member of the window that it fills. Points are in that window's coordinates.
class MenuRows {
public:
    MenuRows(BaseWindow& window, std::vector<std::string> items, int minimum_width, int row_limit,
             const ButtonLook& look = kBlueGreenLook, RowFit fit = RowFit::kSpareColumn);

    Point WindowSize() const;
    void Draw() const;
    std::optional<int> RowAt(Point point) const;
    /// Keeps the row under the pointer pressed until the button is released, and gives that row.
    std::optional<int> Track(Point pressed_at) const;

private:
    int Count() const { return static_cast<int>(items_.size()); }
    bool Scrolls() const { return visible_rows_ < Count(); }
    int TopRow() const { return scroll_bar_.ScrollPosition(); }
    void DrawRow(int row, bool pressed) const;

    const BaseWindow& window_;
    std::vector<std::string> items_;
    ButtonLook look_;
    int visible_rows_;
    Rect area_;
    ListControl scroll_bar_;
};

}  // namespace tessaral
