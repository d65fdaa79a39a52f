/*
 * Makes table columns whose text and sort order come from the same function of an entry. The
 * closures hold copies of that function, but whatever it refers to must live as long as the
 * column.
 */
#include "ui/tables/table_columns.h"

#include <numeric>

#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"

namespace tessaral {

TableColumn MakeNumberColumn(std::string_view title, int width, const std::function<int(int)>& value) {
    return {std::string(title), width, [=](int entry) { return Format("%*d", width, value(entry)); },
            [=](int entry, int other) { return value(entry) < value(other); }};
}

TableColumn MakeFlagColumn(std::string_view title, int width, const std::function<int(int)>& value) {
    // Taken over for its order: a flag of 0 sorts before 1, so crosses come before rings.
    TableColumn column = MakeNumberColumn(title, width, value);
    column.text = [=](int entry) { return Format("%*s", width, value(entry) != 0 ? "○"_big5 : "×"_big5); };
    return column;
}

TableColumn MakeNameColumn(std::string_view title, int width, const std::function<OfficerId(int)>& person) {
    // Sorts by the officers' own name order and not by comparing the displayed text.
    return {std::string(title), width, [=](int entry) { return GetOfficerName(person(entry)); },
            [=](int entry, int other) { return IsOfficerNameBefore(person(entry), person(other)); }};
}

ColumnList ListColumnsUpTo(int last) {
    // Column 0 counts as well, so a `last` of 10 gives 11 entries.
    ColumnList list(last + 1);
    std::iota(list.begin(), list.end(), 0);
    return list;
}

}  // namespace tessaral
