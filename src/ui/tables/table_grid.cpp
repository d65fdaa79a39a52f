/*
 * Draws the header and the visible rows, and scrolls by copying pixels already on the screen and
 * drawing only what comes into view. Position 0 stays frozen at the left, while the others start
 * at `left_column_`; the strip translates positions into column numbers. `LayOut` fits the scroll
 * state and both bars to the area, and the bars' handlers then move `top_row_` and `left_column_`.
 * The window, columns and rows are held by reference and must outlive the grid.
 */
#include "ui/tables/table_grid.h"

#include <algorithm>
#include <utility>

#include "ui/art/widget_art.h"
#include "ui/drawing/context_text_port.h"
#include "ui/widgets/text_buttons.h"

namespace tessaral {
namespace {

constexpr int kShortestScrollBar = 64;
/// A held arrow scrolls one row more at a time after every so many steps.
constexpr int kRepeatsPerSpeedUp = 4;

/// Cells are drawn one pixel left of where they are clicked.
constexpr Point kCellShift{-1, 0};
constexpr Point kCellText{4, 2};
constexpr Rect kCheckMark{-3, 2, 16, 16};

}  // namespace

TableGrid::TableGrid(BaseWindow& window, const TableColumns& columns, const SelectionList& rows)
    : window_(window), columns_(columns), rows_(rows) {
    // The handlers capture `this`, so the grid must not be copied or moved to another address once
    // it is built.
    vertical_scroll_.SetHandler([this](ScrollAction action) { OnVerticalScroll(action); });
    horizontal_scroll_.SetHandler([this](ScrollAction action) { OnHorizontalScroll(action); });
    window.AddChild(vertical_scroll_);
    window.AddChild(horizontal_scroll_);
}

void TableGrid::SetColumns(ColumnStrip strip, int left_column) {
    strip_ = std::move(strip);
    left_column_ = left_column;
}

void TableGrid::LayOut(const Rect& area) {
    area_ = area;
    // The room must be set before the strip is asked for its last left column below.
    strip_.SetRoom(area.w);
    // The order of the two bounds matters when all rows fit: 5 rows with room for 8 give -3, which
    // is then raised to 0. With 30 rows, a top row of 25 is pulled back to 22, so no empty space
    // is left below.
    top_row_ = std::max(std::min(top_row_, rows_.Count() - VisibleRows()), 0);
    left_column_ = std::min(left_column_, strip_.LastLeftColumn());

    // The bar is aligned with the bottom of the rows, so a minimum longer than the area makes it
    // reach up beside the header: for an area 40 pixels high it starts 24 pixels above the rows.
    const int height = std::max(area.h, kShortestScrollBar);
    vertical_scroll_.SetScrollEnabled(VisibleRows() < rows_.Count());
    vertical_scroll_.SetRect({area.Right(), area.Bottom() - height, kScrollBarThickness, height});
    vertical_scroll_.SetRange({.maximum = rows_.Count(), .page = VisibleRows()});
    vertical_scroll_.SetScrollPosition(top_row_);

    const int width = std::max(area.w - strip_.WidthAt(0), kShortestScrollBar);
    horizontal_scroll_.SetScrollEnabled(strip_.LastLeftColumn() > 1);
    horizontal_scroll_.SetRect({area.Right() - width, area.Bottom(), width, kScrollBarThickness});
    // The range is in the strip's scroll offsets, not in column positions, because columns differ
    // in width. Position 1 is the minimum, as the frozen column does not scroll.
    horizontal_scroll_.SetRange({.minimum = strip_.ColumnScrollOffset(1),
                                 .maximum = strip_.ColumnScrollOffset(strip_.Count()),
                                 .page = width / ColumnStrip::kCharacterWidth});
    horizontal_scroll_.SetScrollPosition(strip_.ColumnScrollOffset(left_column_));
}

std::optional<int> TableGrid::HitHeaderColumn(Point point) const {
    if (!RectContainsPointStrict(point, HeaderRect())) return std::nullopt;
    return strip_.PositionAt(point.x - area_.x, left_column_);
}

std::optional<int> TableGrid::HitTableRow(Point point) const {
    if (!RectContainsPointStrict(point, area_)) return std::nullopt;
    // With top row 5, a point 47 pixels below the top of the area gives 47 / 20 = 2 and so row 7.
    const int row = top_row_ + (point.y - area_.y) / kTableRowHeight;
    // Refuses the empty space under the last row and a strip at the bottom too low for a whole
    // row.
    return row < EndRow() ? std::optional(row) : std::nullopt;
}

int TableGrid::EndRow() const { return std::min(top_row_ + VisibleRows(), rows_.Count()); }

// Gives the drawing area of one cell, cut at the right edge: a column 80 pixels wide that starts
// at 260 in an area of 300 gets 40. The position after the last column stands for the empty rest
// and gets all the room left. Callers skip a cell whose clip is empty.
DrawContext TableGrid::CellContext(int position, int y) const {
    const int start = strip_.StartOf(position, left_column_);
    const int room = area_.w - start;
    const int width = position < strip_.Count() ? std::min(strip_.WidthAt(position), room) : room;
    return window_.Context().Within(RectAtOrigin({area_.x + start, y, width, kTableRowHeight}, kCellShift));
}

void TableGrid::DrawTableHeader() const {
    const ScreenUpdateBatch batch;
    DrawHeaderCell(0, false);
    // Includes the cut position, so a partly visible column is drawn, or else the empty rest is
    // cleared.
    for (int position = left_column_; position <= CutColumn(); ++position) DrawHeaderCell(position, false);
}

void TableGrid::DrawHeaderCell(int position, bool pressed) const {
    DrawContext cell = CellContext(position, HeaderRect().y);
    if (cell.Clip().IsEmpty()) return;
    const ScreenUpdateBatch batch;
    cell.Clear(colour::kNavy);
    if (position == strip_.Count()) return;

    const TableColumn& column = columns_[strip_.ColumnAt(position)];
    // A width of 4 makes 5 places and shifts the title by 4 pixels; a width of 5 makes 6 and needs
    // no shift.
    const int places = column.width + 1;
    // Titles are of whole wide characters, so an odd place is left over, which half a character's shift shares out.
    const Point text = Point{places % 2 * kCellText.x, kCellText.y} + (pressed ? Point{1, 1} : Point{});
    DrawButtonLikeBox({0, 0, strip_.WidthAt(position), kTableRowHeight}, pressed ? Dither::kTanGreen : Dither::kRedBlue,
                      pressed);
    cell.SetTextColour(pressed ? colour::kBlue : colour::kWhite);
    cell.PrintAt(text, "%=*s", places, column.title);
}

void TableGrid::DrawTableRows() const {
    const ScreenUpdateBatch batch;
    for (int row = top_row_; row < EndRow(); ++row) DrawTableRow(row);
}

void TableGrid::DrawTableRow(int row) const {
    // Lets callers redraw any row after a change of its mark without knowing what is scrolled into
    // view.
    if (row < top_row_ || row >= EndRow()) return;
    const ScreenUpdateBatch batch;
    DrawTableCell(row, 0);
    for (int position = left_column_; position <= CutColumn(); ++position) DrawTableCell(row, position);
}

void TableGrid::DrawTableCell(int row, int position) const {
    DrawContext cell = CellContext(position, area_.y + (row - top_row_) * kTableRowHeight);
    if (cell.Clip().IsEmpty()) return;
    // Bound by position, so the names must follow the order of the members of
    // `SelectionList::Row`.
    const auto [entry, selectable, marked] = rows_[row];
    // Red letters would sink into the navy ground, so a marked row is a red band.
    cell.Clear(marked ? colour::kRed : colour::kNavy);
    if (position == strip_.Count()) return;

    const bool frozen = position == 0;
    if (frozen && marked) cell.DrawMonoImage(kCheckMark, kCheckMarkArt, colour::kWhite);
    cell.SetTextColour(colour::kWhite);
    // The text of the frozen column leaves room for the check mark even when the row is unmarked,
    // so names stay in place when marks change.
    cell.PrintAt(kCellText + Point{frozen ? kCheckMark.w : 0, 0}, "%s%s%s", selectable ? "" : kHalftoneOn,
                 columns_[strip_.ColumnAt(position)].text(entry), kHalftoneOff);
}

void TableGrid::DrawTableColumn(int position) const {
    DrawHeaderCell(position, false);
    for (int row = top_row_; row < EndRow(); ++row) DrawTableCell(row, position);
}

// Moves what stays visible inside the region. For a region 200 pixels high and a distance of -40,
// the source is the part from 40 to 200, which lands on 0 to 160. A move of the whole region or
// more leaves nothing to copy.
void TableGrid::ShiftPixels(const Rect& region, Point distance) const {
    const Rect staying = RectAtOrigin(IntersectRects(region, RectAtOrigin(region, -distance)), kCellShift);
    if (!staying.IsEmpty()) window_.Context().CopyScreenRect(staying, staying.Position() + distance);
}

void TableGrid::OnVerticalScroll(ScrollAction action) {
    // Repeats 0 to 3 move by one row, 4 to 7 by two, and so on.
    const int stride = vertical_scroll_.RepeatCount() / kRepeatsPerSpeedUp + 1;
    switch (action) {
        case ScrollAction::kStepBack: return ScrollToRow(top_row_ - stride);
        case ScrollAction::kStepForward: return ScrollToRow(top_row_ + stride);
        // For the other actions the bar's own position is the target row.
        default: return ScrollToRow(vertical_scroll_.ScrollPosition());
    }
}

void TableGrid::OnHorizontalScroll(ScrollAction action) {
    switch (action) {
        case ScrollAction::kStepBack: return ScrollToColumn(left_column_ - 1);
        case ScrollAction::kStepForward: return ScrollToColumn(left_column_ + 1);
        // Pages are worked out by the strip, since the number of columns that fit depends on where
        // the page starts.
        case ScrollAction::kPageBack: return ScrollToColumn(strip_.FirstColumnOfPageBefore(left_column_));
        case ScrollAction::kPageForward: return ScrollToColumn(strip_.NextColumnPage(left_column_));
        case ScrollAction::kThumbDropped:
            return ScrollToColumn(strip_.ColumnAtScrollOffset(horizontal_scroll_.ScrollPosition()));
    }
}

void TableGrid::ScrollToRow(int row) {
    // `std::clamp` needs an upper bound of at least 0, which holds when there are at least as many
    // rows as fit; `LayOut` enables the bar only when there are more.
    const int old_top = std::exchange(top_row_, std::clamp(row, 0, rows_.Count() - VisibleRows()));
    vertical_scroll_.SetScrollPosition(top_row_);
    ShiftPixels(area_, {0, (old_top - top_row_) * kTableRowHeight});
    for (int shown = top_row_; shown < EndRow(); ++shown) {
        // Going from top row 5 to 7 with 8 rows visible, rows 7 to 12 were copied and only 13 and
        // 14 are drawn.
        if (shown < old_top || shown >= old_top + VisibleRows()) DrawTableRow(shown);
    }
}

void TableGrid::ScrollToColumn(int position) {
    // Must be read before `left_column_` changes, since it is computed from it.
    const int old_cut = CutColumn();
    const int old_left = std::exchange(left_column_, std::clamp(position, 1, strip_.LastLeftColumn()));
    horizontal_scroll_.SetScrollPosition(strip_.ColumnScrollOffset(left_column_));

    const int frozen = strip_.WidthAt(0);
    // Takes in the header above the rows, which scrolls sideways with them, but not the frozen
    // column.
    const Rect scrolled{area_.x + frozen, HeaderRect().y, area_.w - frozen, area_.h + kTableRowHeight};
    ShiftPixels(scrolled, {strip_.WidthBetween(0, old_left) - strip_.WidthBetween(0, left_column_), 0});
    for (int shown = left_column_; shown <= CutColumn(); ++shown) {
        // The column at the old cut may have been only partly visible, so its copied pixels are
        // not enough and it is drawn again.
        if (shown < old_left || shown >= old_cut) DrawTableColumn(shown);
    }
}

}  // namespace tessaral
