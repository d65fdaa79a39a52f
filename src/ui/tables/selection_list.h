// The rows that a table or the city picker offers, in the order shown, and the player's marks on them.
#pragma once

#include <functional>
#include <vector>

namespace tessaral {

class SelectionList {
public:
    struct Row {
        /// Its index in the caller's list, which sorting leaves alone.
        int entry = 0;
        bool selectable = true;
        bool marked = false;
    };

    /// Marks beyond the limit are dropped from the end.
    SelectionList(std::vector<Row> rows, int limit);
    /// All selectable, none marked.
    SelectionList(std::size_t count, int limit);

    int Count() const { return static_cast<int>(rows_.size()); }
    const Row& operator[](int row) const { return rows_[row]; }
    int MarkCount() const;
    bool HasSelectableRow() const;

    /// Changes nothing on a row that is not selectable, and marks none beyond the limit.
    void SetMark(int row, bool marked);
    void SetAllMarks(bool marked);

    /// Keeps equal rows in their order, and tells whether any moved.
    bool Sort(const std::function<bool(int entry, int other)>& goes_before);

    /// The caller's list in the order of the rows: all of it, or the marked entries.
    template <typename List>
    List Arrange(const List& entries) const {
        List arranged;
        for (const Row& row : rows_) arranged.push_back(entries[row.entry]);
        return arranged;
    }
    template <typename List>
    List Marked(const List& entries) const {
        List marked;
        for (const Row& row : rows_) {
            if (row.marked) marked.push_back(entries[row.entry]);
        }
        return marked;
    }

private:
    std::vector<Row> rows_;
    int limit_;
};

}  // namespace tessaral
