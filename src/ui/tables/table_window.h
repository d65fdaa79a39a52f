// The window in which officers, cities, rulers and ranks are listed: it sorts, scrolls both ways and can be resized.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/base/sort.h"
#include "ui/tables/selection_window.h"
#include "ui/tables/table_columns.h"
#include "ui/tables/table_grid.h"
#include "ui/widgets/text_buttons.h"

namespace tessaral {

/// What one kind of table remembers from one opening to the next.
struct TableState {
    /// Both start as the middle quarter of the game area.
    std::optional<Rect> window_rect;
    std::optional<Rect> restore_rect;
    bool maximized = true;
    bool long_columns = false;
    bool second_page = false;
    SortOrder order = SortOrder::kDescending;

    // Taken up only by a table that is reopened.
    int top_row = 0;
    int left_column = 1;
    std::optional<int> sort_key = 0;
};

struct TableSetup {
    std::string title;
    /// By column number.
    TableColumns columns;
    ColumnList short_list;
    /// Empty when the table has only the one list.
    ColumnList long_list;
    /// The officers' formations; empty when the table has no second page.
    ColumnList second_page;
    /// A column number.
    std::optional<int> sort_key;
    SelectionMode mode;
};

class TableWindow : public SelectionWindow {
public:
    enum Command {
        kMaximize = 256,
        kRestore,
        kLongColumns,
        kShortColumns,
        kAscending,
        kDescending,
        kMarkAll,
        kClearMarks,
        kSort = 265,
        kFirstPage,
        kSecondPage,
    };

    /// Sorts the rows. They and the state must outlive the window.
    TableWindow(TableSetup setup, SelectionList& rows, TableState& state);
    /// Hides the window and leaves in the state how the player has arranged it.
    ~TableWindow() override;

    void DrawContent() override;
    void OnResize(Point size) override;

protected:
    static constexpr Point kTitlePosition{24, 8};

    virtual void DrawTitle();
    /// For a single choice that has an OK button all the same.
    void ShowOkButton();

    std::optional<int> RowAt(Point point) const override { return grid_.HitTableRow(point); }
    void RedrawRow(int row) override { grid_.DrawTableRow(row); }
    void OnCommand(int id) override;
    void OnFreeAreaClick(Point point) override;

private:
    void AddButtons();
    void PlaceButtons(int right);
    void ShowSettingsOnButtons();

    bool IsOnSecondPage() const { return view_.second_page && !setup_.second_page.empty(); }
    bool HasTwoLists() const { return !IsOnSecondPage() && !setup_.long_list.empty(); }
    const ColumnList& CurrentList(bool long_columns) const;
    ColumnStrip MakeStrip() const { return {setup_.columns, CurrentList(view_.long_columns)}; }

    int ButtonStripWidth() const;
    Point MinimumTableSize() const;
    Point MaximumTableSize() const;
    /// Fits the window as near to `size` as its content allows; without a position it keeps its centre.
    void LayOutTable(Point size, std::optional<Point> position = std::nullopt);

    void Maximize();
    void Restore();
    void SwitchColumnSet(bool long_columns);
    void SwitchOrder(SortOrder order);
    void SwitchPage(bool second_page);
    void SetAllMarks(bool marked);
    void PressHeader(int position);
    void ChooseSortColumn();
    void SortByKey(std::optional<int> column);

    TableSetup setup_;
    TableState& remembered_;
    TableState view_;
    TableGrid grid_;
    /// In the order of their commands.
    std::array<OptionButton*, 6> option_buttons_{};
    std::array<PushButton*, 2> page_buttons_{};
    TextButton sort_button_;
};

}  // namespace tessaral
