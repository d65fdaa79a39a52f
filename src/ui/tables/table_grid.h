// The cells of a table window: its header row and its rows, their scroll bars, and what lies at a point.
// Rectangles and points are in the window's coordinates.
#pragma once

#include <optional>

#include "ui/tables/column_strip.h"
#include "ui/tables/selection_list.h"
#include "ui/widgets/scroll_list.h"
#include "ui/windows/base_window.h"

namespace tessaral {

inline constexpr int kTableRowHeight = 20;

class TableGrid {
public:
    /// Adds the scroll bars to the window.
    TableGrid(BaseWindow& window, const TableColumns& columns, const SelectionList& rows);

    // None of these draws; `LayOut` must follow the first two.

    void SetColumns(ColumnStrip strip, int left_column);
    void SetTopRow(int row) { top_row_ = row; }
    /// `area` is that of the rows. The header lies above it, the bars to its right and below it.
    void LayOut(const Rect& area);

    const ColumnStrip& Strip() const { return strip_; }
    int TopRow() const { return top_row_; }
    int LeftColumn() const { return left_column_; }

    /// A position in the column list.
    std::optional<int> HitHeaderColumn(Point point) const;
    std::optional<int> HitTableRow(Point point) const;

    void DrawTableHeader() const;
    void DrawHeaderCell(int position, bool pressed) const;
    void DrawTableRows() const;
    /// Nothing for a row that is not in view.
    void DrawTableRow(int row) const;

private:
    int VisibleRows() const { return area_.h / kTableRowHeight; }
    int EndRow() const;
    /// The position of the column that is cut by the right edge; the count of columns stands for the empty rest.
    int CutColumn() const { return left_column_ + strip_.CountColumnsFitting(left_column_); }
    Rect HeaderRect() const { return {area_.x, area_.y - kTableRowHeight, area_.w, kTableRowHeight}; }
    DrawContext CellContext(int position, int y) const;

    void DrawTableCell(int row, int position) const;
    void DrawTableColumn(int position) const;
    void ShiftPixels(const Rect& region, Point distance) const;

    void OnVerticalScroll(ScrollAction action);
    void OnHorizontalScroll(ScrollAction action);
    void ScrollToRow(int row);
    void ScrollToColumn(int position);

    BaseWindow& window_;
    const TableColumns& columns_;
    const SelectionList& rows_;
    ColumnStrip strip_;
    Rect area_;
    int top_row_ = 0;
    int left_column_ = 1;
    ListControl vertical_scroll_;
    TableListControl horizontal_scroll_;
};

}  // namespace tessaral
