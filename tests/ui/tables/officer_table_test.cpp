/*
 * Drives the officer tables with scripted input, then checks what the selection calls return,
 * which officers stay flagged and which pixels are left on the screen. Clicks, drags and checks
 * are queued first and run inside the selection call that follows, so a script must be complete
 * before its call. AddOfficers gives rising war, and the tables start with the highest war on top:
 * of four officers, row 0 is officers[3] and row 3 is officers[0]. The last test needs no input
 * and reads the cell texts directly.
 */
#include "tests/ui/tables/table_test.h"
#include "ui/tables/officer_columns.h"
#include "ui/tables/officer_selection.h"
#include "ui/tables/rank_selection.h"

namespace tessaral {
namespace {

using OfficerTable = TableTest;

OfficerTableRequest ByWar(TableFlag flags = TableFlag::kNone) {
    return {.title = "100%s", .columns = kOfficerAbilityColumns, .sort = OfficerColumn::kWar, .flags = flags};
}

constexpr Point kIntelligenceHeader{170, 94};

TEST_F(OfficerTable, SortsOnAHeaderClickInTheOrderChosenBefore) {
    const OfficerList added = AddOfficers(3);
    OfficerList officers = added;
    // This button leaves the rows alone, so row 0 is still added[2] with war 3. The order takes
    // effect when the table is next opened or a header is clicked.
    ClickControl(TableWindow::kAscending);
    ClickRow(0);
    EXPECT_EQ(SelectOfficerFromTable(officers, ByWar()), added[2]) << "the order buttons do not sort";
    EXPECT_EQ(officers, (OfficerList{added[2], added[1], added[0]}));

    ClickRow(0);
    EXPECT_EQ(SelectOfficer(added, ByWar()), added[0]) << "the order is remembered";
    EXPECT_TRUE(IsOfficerChosen(added[0]));
    EXPECT_FALSE(IsOfficerChosen(added[2]));

    ClickInWindow(kIntelligenceHeader);
    ClickRow(0);
    EXPECT_EQ(SelectOfficer(added, ByWar()), added[2]);
}

TEST_F(OfficerTable, MarksFollowTheirRowsThroughSortsAndPages) {
    const OfficerList officers = AddOfficers(5);
    ClickRow(0);
    ClickRow(3);
    ClickRow(4);  // Beyond the limit.
    ClickControl(TableWindow::kSecondPage);
    ClickControl(TableWindow::kFirstPage);
    ClickControl(TableWindow::kSort);
    ClickMenuRow(8);  // Intelligence.
    ClickOk();
    // Rows 0 and 3 were officers[4] and officers[1]. The result follows the new order,
    // intelligence 99 before 96; by war the two would be the other way round.
    EXPECT_EQ(SelectOfficersMulti(officers, 2, ByWar()), (OfficerList{officers[1], officers[4]}));
}

TEST_F(OfficerTable, MarkAllSkipsTheUnselectableWhoAreFreedAfterwards) {
    const OfficerList officers = AddOfficers(4);
    SetOfficerUnselectable(officers[2]);
    // Row 1 is officers[2], who takes no mark. Marking all then fills the limit of two from the
    // top and passes over him.
    ClickRow(1);
    ClickControl(TableWindow::kMarkAll);
    ClickOk();
    EXPECT_EQ(SelectOfficersMulti(officers, 2, ByWar()), (OfficerList{officers[3], officers[1]}));
    EXPECT_FALSE(IsOfficerUnselectable(officers[2]));

    RightClick();
    EXPECT_EQ(SelectOfficersMulti(officers, 2, ByWar()), std::nullopt);
    EXPECT_TRUE(IsOfficerChosen(officers[3])) << "cancelling keeps the earlier choice";
}

TEST_F(OfficerTable, DraggingASingleChoiceTakesTheLastRow) {
    const OfficerList officers = AddOfficers(4);
    DragInWindow(RowPoint(0), RowPoint(2));
    EXPECT_EQ(SelectOfficer(officers, ByWar()), officers[1]);
}

TEST_F(OfficerTable, LeavingTheRowsWhileHeldIsAMoveToNoRow) {
    const OfficerList officers = AddOfficers(4);
    // Pressed on the first row, moved over the others in turn, released there; row -1 is the header, off the rows.
    const auto hold_over_rows = [this](std::vector<int> rows) {
        // The points depend on the window's origin, which is known only once the table is open, so
        // they are worked out inside a step.
        input.Then([this, rows] {
            const auto at = [origin = FrontWindow().Origin()](int row) {
                const Point point = origin + RowPoint(row);
                return platform::Point{point.x, point.y};
            };
            input.MoveTo(at(rows.front())).Press();
            for (const int row : rows) input.MoveTo(at(row));
            input.Release();
        });
    };
    hold_over_rows({0, -1});
    ClickRow(2);
    EXPECT_EQ(SelectOfficer(officers, ByWar()), officers[1]) << "the single choice let its row go and stayed open";

    // The press marks row 0 and the return unmarks it, so OK gives an empty list, not the nullopt
    // of a cancel. Without kReopen the officer chosen by the call before is not marked either.
    hold_over_rows({0, -1, 0});
    ClickOk();
    EXPECT_EQ(SelectOfficersMulti(officers, 2, ByWar()), OfficerList{}) << "coming back toggled the row again";
}

TEST_F(OfficerTable, ARequiredChoiceCannotBeLeftUnlessThereIsNone) {
    const OfficerList officers = AddOfficers(2);
    const TableFlag flags = TableFlag::kRequired | TableFlag::kCancelByOutsideClick;
    // While nothing is marked, none of the first three steps may close the table, not even the
    // click outside that its flag would allow.
    ClickOk();
    RightClick();
    input.Click({1, 1});
    ClickRow(0);
    ClickOk();
    EXPECT_EQ(SelectOfficersMulti(officers, 2, ByWar(flags)), OfficerList{officers[1]});

    for (const OfficerId officer : officers) SetOfficerUnselectable(officer);
    // No input is queued for these two calls: with nobody to choose, they must return by
    // themselves in spite of kRequired.
    EXPECT_EQ(SelectOfficer(officers, ByWar(flags)), kNoOfficer);
    EXPECT_EQ(SelectOfficer({}, ByWar(flags)), kNoOfficer);

    input.Click({1, 1});
    EXPECT_EQ(SelectOfficer({}, ByWar(TableFlag::kCancelByOutsideClick)), kNoOfficer);
}

TEST_F(OfficerTable, OnlyKeepMarksLocksAnUnselectableOfficerIn) {
    const OfficerList officers = AddOfficers(3);
    // With kReopen the unselectable officers[0] loses his mark. With kKeepMarks his survives even
    // the button that clears the marks, while officers[1] loses his.
    for (const bool locked : {false, true}) {
        SetOfficerChosen(officers[0]);
        SetOfficerUnselectable(officers[0]);
        SetOfficerChosen(officers[1]);
        if (locked) ClickControl(TableWindow::kClearMarks);
        ClickOk();
        EXPECT_EQ(SelectOfficersMulti(officers, 3, ByWar(locked ? TableFlag::kKeepMarks : TableFlag::kReopen)),
                  OfficerList{officers[locked ? 0 : 1]});
    }
}

TEST_F(OfficerTable, ReopensSortedAsItWasButInTheCallersMode) {
    const OfficerList officers = AddOfficers(3);
    ClickInWindow(kIntelligenceHeader);
    ClickRow(2);
    SelectOfficer(officers, ByWar(TableFlag::kRequired));

    // The request names war, but the table keeps the intelligence order, so row 0 is officers[0].
    // By war it would be officers[2], and this click would remove the mark he kept from the single
    // choice.
    ClickRow(0);
    ClickOk();
    EXPECT_EQ(SelectOfficersMulti(officers, 3, ByWar(TableFlag::kReopen)), (OfficerList{officers[0], officers[2]}));
}

TEST_F(OfficerTable, StaysOpenUnderAnotherTableWhileBrowsing) {
    const OfficerList officers = AddOfficers(3);
    const Bytes backdrop = ScreenPixels();
    OfficerList picked;
    // The clicks alternate between two tables: the first and third pick officers[2] and
    // officers[1], the second and fourth choose a rank in the table that each pick opens on top.
    for (const int row : {0, 1, 1, 0}) ClickRow(row);
    RightClick();
    BrowseOfficers(officers, ByWar(), [&](OfficerId officer) {
        picked.push_back(officer);
        const Bytes table = ScreenPixels();
        EXPECT_NE(SelectGeneralRank(force, {RankId{54}, RankId{0}}, {}), kNoRank);
        EXPECT_TRUE(ScreenPixels() == table);
        MarkOfficerInOpenTable(officers[1]);
    });
    EXPECT_EQ(picked, (OfficerList{officers[2], officers[1]}));
    EXPECT_TRUE(ScreenPixels() == backdrop);
}

TEST_F(OfficerTable, ScrollingShowsWhatAFullRedrawWouldAndPicksNothing) {
    const OfficerList officers = AddOfficers(60);
    const auto click_and_compare = [this](Point from_corner) {
        // Parts are placed from the lower right corner, and only when the step runs, because the
        // long columns change the window's size.
        input.Then([=, this] { ClickInWindow(FrontWindow().GetRect().Size() + from_corner); });
        input.Then([] {
            const Bytes scrolled = ScreenPixels();
            FrontWindow().Draw();
            EXPECT_TRUE(ScreenPixels() == scrolled);
        });
    };
    constexpr Point kDown{-16, -32}, kPageDown{-16, -44}, kUp{-16, -356};
    constexpr Point kRight{-32, -16}, kPageRight{-44, -16}, kLeft{-520, -16}, kPageLeft{-508, -16};
    ClickControl(TableWindow::kLongColumns);
    for (const Point part : {kDown, kDown, kPageDown, kUp, kRight, kRight, kPageRight, kRight, kLeft, kPageLeft}) {
        click_and_compare(part);
    }
    for (int step = 0; step < 22; ++step) click_and_compare(kRight);
    input.Then([&] { DragInWindow(FrontWindow().GetRect().Size() + kDown, RowPoint(3)); });
    ClickRow(0);
    // Two steps down, a page of 17 and one step up make 18; the drag off the arrow adds one more
    // and must not pick row 3. Row 0 is then officers[59 - 19], or officers[40].
    EXPECT_EQ(SelectOfficer(officers, ByWar()), officers[59 - (2 + 17 - 1 + 1)]);
}

TEST_F(OfficerTable, UncoversWhatLayUnderItWhenMadeSmaller) {
    const OfficerList officers = AddOfficers(40);
    const Bytes backdrop = ScreenPixels();
    const auto expect_size = [&](Point size) {
        // The size is copied because the parameter is gone by the time the step runs.
        input.Then([&, size] {
            const Rect window = FrontWindow().ScreenRect();
            EXPECT_EQ(window.Size(), size);
            const Bytes pixels = ScreenPixels();
            for (int at = 0; at < std::ssize(pixels); ++at) {
                if (RectContainsPoint({at % kUsualScreen.x, at / kUsualScreen.x}, window)) continue;
                ASSERT_EQ(pixels[at], backdrop[at]);
            }
        });
    };
    ClickControl(TableWindow::kLongColumns);
    expect_size({640, 468});
    ClickControl(TableWindow::kRestore);
    expect_size({416, 228});
    // The drag adds 40 and 44 to 416 by 228, yet the height is expected to end at 268, not 272.
    DragInWindow({400, 212}, {440, 256});
    expect_size({456, 268});
    ClickControl(TableWindow::kMaximize);
    ClickControl(TableWindow::kShortColumns);
    expect_size({312, 468});
    RightClick();
    SelectOfficer(officers, ByWar());
    EXPECT_TRUE(ScreenPixels() == backdrop);
}

TEST_F(OfficerTable, CellsShowDashesWhereAFigureDoesNotApply) {
    const OfficerList officers{GetForceRuler(force), world.AddOfficer(capital, {.loyalty = 7, .duties = Duty::kPlots}),
                               world.AddFreeOfficer(capital)};
    SetOfficerActed(officers[1]);
    AddOfficerSkill(officers[1], Skill::kHeal);
    AddOfficerSkill(officers[1], Skill::kFireAttack);
    const TableColumns columns = SetUpOfficerTable(officers, {}, true).columns;
    const auto texts = [&](OfficerColumn column) {
        const auto& text = columns[ToNumber(column)].text;
        return ToUtf8(text(0) + "|" + text(1) + "|" + text(2));
    };
    EXPECT_EQ(texts(OfficerColumn::kLoyalty), " ---|   7| ---");
    EXPECT_EQ(texts(OfficerColumn::kActed), " 未 | 完 | --");
    EXPECT_EQ(texts(OfficerColumn::kDuty), "－－|計謀|－－");
    EXPECT_EQ(texts(OfficerColumn::kSkills), "無  |火計‧治療|無  ");
    // The free officer sorts before the serving one, and he before the ruler, although for loyalty
    // and duty the free officer and the ruler show the same dashes. The order cannot come from the
    // text alone.
    for (const OfficerColumn column : {OfficerColumn::kLoyalty, OfficerColumn::kActed, OfficerColumn::kDuty}) {
        const auto& is_before = columns[ToNumber(column)].is_before;
        EXPECT_TRUE(is_before(2, 1) && is_before(1, 0));
    }
}

}  // namespace
}  // namespace tessaral
