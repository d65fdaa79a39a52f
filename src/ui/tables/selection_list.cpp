/*
 * Keeps the rows in the order shown and holds their marks within the limit. Sorting moves whole
 * rows, marks included, and each row's `entry` still leads back to the caller's list.
 */
#include "ui/tables/selection_list.h"

#include <algorithm>
#include <utility>

namespace tessaral {

SelectionList::SelectionList(std::vector<Row> rows, int limit) : rows_(std::move(rows)), limit_(limit) {
    int marks = 0;
    for (Row& row : rows_) {
        // With a limit of 2 and marks on rows 0, 3 and 5, row 5 loses its mark. Marks on rows that
        // cannot be selected count too.
        if (row.marked && ++marks > limit_) row.marked = false;
    }
}

SelectionList::SelectionList(std::size_t count, int limit) : rows_(count), limit_(limit) {
    for (int row = 0; row < Count(); ++row) rows_[row].entry = row;
}

int SelectionList::MarkCount() const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& row) { return row.marked; }));
}

bool SelectionList::HasSelectableRow() const {
    return limit_ > 0 && std::any_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.selectable; });
}

void SelectionList::SetMark(int row, bool marked) {
    // Unmarking is allowed even at the limit, or a full selection could not be changed.
    if (rows_[row].selectable && (!marked || MarkCount() < limit_)) rows_[row].marked = marked;
}

void SelectionList::SetAllMarks(bool marked) {
    // Goes from the top, so when the limit is short the upper rows get the free places.
    for (int row = 0; row < Count(); ++row) SetMark(row, marked);
}

bool SelectionList::Sort(const std::function<bool(int, int)>& goes_before) {
    const auto by_entry = [&goes_before](const Row& a, const Row& b) { return goes_before(a.entry, b.entry); };
    // Checked first because the stable sort itself does not tell whether anything moved.
    if (std::is_sorted(rows_.begin(), rows_.end(), by_entry)) return false;
    std::stable_sort(rows_.begin(), rows_.end(), by_entry);
    return true;
}

}  // namespace tessaral
