/*
 * Converts between pixels, scroll offsets and column positions, using widths worked out once at
 * construction. Scrolling and paging concern positions from 1 on, and both are measured with the
 * frozen column's width included.
 */
#include "ui/tables/column_strip.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tessaral {

ColumnStrip::ColumnStrip(const TableColumns& columns, ColumnList list) : list_(std::move(list)) {
    // One character more than the column's own width: 4 gives 40 pixels.
    for (const int column : list_) widths_.push_back((columns[column].width + 1) * kCharacterWidth);
}

int ColumnStrip::WidthBetween(int first, int end) const {
    return std::accumulate(widths_.begin() + first, widths_.begin() + end, 0);
}

int ColumnStrip::MinimumWidth() const {
    return WidthAt(0) + (Count() > 1 ? *std::max_element(widths_.begin() + 1, widths_.end()) : 0);
}

int ColumnStrip::StartOf(int position, int left) const {
    return position == 0 ? 0 : WidthAt(0) + WidthBetween(left, position);
}

std::optional<int> ColumnStrip::PositionAt(int x, int left) const {
    if (x < WidthAt(0)) return 0;
    for (int position = left; position < Count(); ++position) {
        if (x < StartOf(position + 1, left)) return position;
    }
    return std::nullopt;
}

// With a frozen column of 80 pixels, others of 40 and a room of 200, three fit from position 1, as
// 80 + 3 * 40 = 200. The result is 0 if not even the first fits.
int ColumnStrip::CountColumnsFitting(int start) const {
    int end = start;
    while (end < Count() && StartOf(end + 1, start) <= room_) ++end;
    return end - start;
}

// Gives `position` itself if the column before it does not fit.
int ColumnStrip::FirstColumnOfPageBefore(int position) const {
    int first = position;
    while (first > 1 && StartOf(position, first - 1) <= room_) --first;
    return first;
}

int ColumnStrip::NextColumnPage(int left) const { return std::min(left + CountColumnsFitting(left), LastLeftColumn()); }

// A column gives way to the next once the offset passes its middle. With widths of 80, 40 and 40
// the middle of position 1 is at 100 pixels, so offset 12 (96) stays there and 13 (104) goes on to
// position 2, if the table scrolls that far.
int ColumnStrip::ColumnAtScrollOffset(int offset) const {
    const auto middle_of = [this](int position) { return WidthBetween(0, position) + WidthAt(position) / 2; };
    int position = 1;
    while (position < Count() && middle_of(position) < offset * kCharacterWidth) ++position;
    return std::min(position, LastLeftColumn());
}

int ColumnStrip::FollowColumn(const ColumnStrip& other, int position) const {
    // Past the end of the other list there is no column to look for.
    if (position >= other.Count()) return position;
    const int wanted = other.ColumnAt(position);
    int best = position;
    for (int candidate = 1; candidate < Count(); ++candidate) {
        const int column = ColumnAt(candidate);
        if (column == wanted) return candidate;
        if (column > wanted && (best >= Count() || column < ColumnAt(best))) best = candidate;
    }
    return best;
}

}  // namespace tessaral
