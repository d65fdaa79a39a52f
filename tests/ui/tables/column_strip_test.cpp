/*
 * Tests the arithmetic that fits table columns into a window, pages through them and keeps the
 * place when the set of columns changes. Column 0 always stays in view, and the others scroll
 * beside it.
 */
#include "ui/tables/column_strip.h"

#include <gtest/gtest.h>

namespace tessaral {
namespace {

/// 88, 40, 80, 40, 120 and 40 pixels.
const TableColumns kColumns{{.width = 10}, {.width = 4}, {.width = 9}, {.width = 4}, {.width = 14}, {.width = 4}};

TEST(ColumnStrip, PagesByTheColumnsThatFitWholly) {
    ColumnStrip strip(kColumns, ListColumnsUpTo(5));
    // Column 0 takes 88 pixels and leaves 160. From column 1, 40 + 80 + 40 just fits; from column
    // 2, 80 + 40 fits but another 120 does not.
    strip.SetRoom(248);
    EXPECT_EQ(strip.CountColumnsFitting(1), 3);
    EXPECT_EQ(strip.CountColumnsFitting(2), 2);
    EXPECT_EQ(strip.LastLeftColumn(), 4);
    // Two columns fit from 3, which would lead to 5, but the last useful left column is 4, where
    // 120 + 40 fills the room.
    EXPECT_EQ(strip.NextColumnPage(3), 4);
    EXPECT_EQ(strip.FirstColumnOfPageBefore(4), 1);
    EXPECT_EQ(strip.PositionAt(87, 4), 0);
    EXPECT_EQ(strip.PositionAt(88, 4), 4);
    EXPECT_EQ(strip.PositionAt(248, 4), std::nullopt);

    EXPECT_EQ(strip.ColumnAtScrollOffset(13), 1);
    // Offsets count in width units from column 0, so column 2 begins at 10 + 4 = 14. Larger
    // offsets stop at the last left column.
    EXPECT_EQ(strip.ColumnAtScrollOffset(14), 2);
    EXPECT_EQ(strip.ColumnAtScrollOffset(99), 4);

    // Exactly the sum of all six columns, so nothing needs to scroll.
    strip.SetRoom(408);
    EXPECT_EQ(strip.LastLeftColumn(), 1);
}

TEST(ColumnStrip, FollowsAColumnIntoAnotherList) {
    const ColumnStrip all(kColumns, ListColumnsUpTo(5));
    const ColumnStrip few(kColumns, {0, 2, 4});
    const ColumnStrip name_only(kColumns, {0});
    // The argument is the list being left and the number a position in it: position 2 of the short
    // list is column 4, found at position 4 of the full list.
    EXPECT_EQ(all.FollowColumn(few, 2), 4);
    EXPECT_EQ(few.FollowColumn(all, 2), 1);
    EXPECT_EQ(few.FollowColumn(all, 3), 2) << "the next one that it has";
    EXPECT_EQ(few.FollowColumn(all, 5), 5) << "beyond the end, for the layout to limit";
    // The old list has no position 1, so the number is passed on unchanged.
    EXPECT_EQ(all.FollowColumn(name_only, 1), 1);
}

}  // namespace
}  // namespace tessaral
