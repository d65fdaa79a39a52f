// The arithmetic of a table's columns: a frozen one at position 0, and beside it those that scroll.
#pragma once

#include <optional>
#include <vector>

#include "ui/tables/table_columns.h"

namespace tessaral {

class ColumnStrip {
public:
    /// The horizontal scroll bar counts in characters.
    static constexpr int kCharacterWidth = 8;

    ColumnStrip() = default;
    ColumnStrip(const TableColumns& columns, ColumnList list);

    /// The width in pixels that the columns are shown in.
    void SetRoom(int room) { room_ = room; }

    int Count() const { return static_cast<int>(list_.size()); }
    int ColumnAt(int position) const { return list_[position]; }

    // In pixels.
    int WidthAt(int position) const { return widths_[position]; }
    int WidthBetween(int first, int end) const;
    /// The least room in which every column can be seen whole.
    int MinimumWidth() const;
    /// Where a position starts while `left` is the first scrolled one shown.
    int StartOf(int position, int left) const;
    std::optional<int> PositionAt(int x, int left) const;

    /// How many fit wholly, from position `start` on.
    int CountColumnsFitting(int start) const;
    int FirstColumnOfPageBefore(int position) const;
    /// The table scrolls no further once its last column is in view.
    int LastLeftColumn() const { return FirstColumnOfPageBefore(Count()); }
    int NextColumnPage(int left) const;

    int ColumnScrollOffset(int position) const { return WidthBetween(0, position) / kCharacterWidth; }
    int ColumnAtScrollOffset(int offset) const;

    /// The position here that best continues `position` of another list: the same column, else one soon after it.
    int FollowColumn(const ColumnStrip& other, int position) const;

private:
    ColumnList list_;
    std::vector<int> widths_;
    int room_ = 0;
};

}  // namespace tessaral
