// How a kind of table describes its columns: a constant array of `ColumnDescriptor`, indexed by column number, which
// `BindColumns` ties to the list that is to be shown.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/ids.h"
#include "ui/tables/table_flags.h"

namespace tessaral {

/// A column as the table window sees it. Its functions take an index into the list.
struct TableColumn {
    std::string title;
    /// In characters of 8 pixels; the cell has room for one more.
    int width = 0;
    std::function<std::string(int entry)> text;
    /// Whether an entry comes before another in ascending order.
    std::function<bool(int entry, int other)> is_before;
};

using TableColumns = std::vector<TableColumn>;
/// Column numbers, starting with the frozen column 0.
using ColumnList = std::vector<int>;

TableColumn MakeNumberColumn(std::string_view title, int width, const std::function<int(int entry)>& value);
/// A ring or a cross.
TableColumn MakeFlagColumn(std::string_view title, int width, const std::function<int(int entry)>& value);
TableColumn MakeNameColumn(std::string_view title, int width, const std::function<OfficerId(int entry)>& person);

template <typename Row>
struct ColumnDescriptor {
    std::string_view title;
    int width = 0;
    /// What is shown and sorted by: a number, a flag or somebody's name. Exactly one of the three is given.
    int (*value)(Row) = nullptr;
    bool (*flag)(Row) = nullptr;
    OfficerId (*person)(Row) = nullptr;
    /// Is shown instead, where given.
    std::string (*text)(Row) = nullptr;
};

/// `row_of` gives the row for an index into the list; the columns keep copies of it.
template <typename Row>
TableColumns BindColumns(std::span<const ColumnDescriptor<Row>> descriptors,
                         const std::function<Row(int entry)>& row_of) {
    const auto of_entry = [&](auto of_row) { return [row_of, of_row](int entry) { return of_row(row_of(entry)); }; };
    TableColumns columns;
    for (const auto& [title, width, value, flag, person, text] : descriptors) {
        if (value != nullptr) {
            columns.push_back(MakeNumberColumn(title, width, of_entry(value)));
        } else if (flag != nullptr) {
            columns.push_back(MakeFlagColumn(title, width, of_entry(flag)));
        } else {
            columns.push_back(MakeNameColumn(title, width, of_entry(person)));
        }
        if (text != nullptr) columns.back().text = of_entry(text);
    }
    return columns;
}

/// Column 0 and then those of the set.
template <typename Column>
ColumnList ListColumns(ColumnSet<Column> set, Column last) {
    ColumnList list{0};
    for (int column = 1; column <= ToNumber(last); ++column) {
        if (set.Contains(static_cast<Column>(column))) list.push_back(column);
    }
    return list;
}

/// Columns 0 to `last`.
ColumnList ListColumnsUpTo(int last);

}  // namespace tessaral
