/*
 * Keeps a text table of the units and their fighting soldiers and repaints just the rows whose
 * text has changed. The row count is fixed when the window opens, and the window's size and the
 * length of each side's list of lines both follow from it. Each redraw builds the lines afresh,
 * compares them with those on screen and keeps them for the next comparison.
 */
#include "battle/view/quick_battle_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/state/sides.h"
#include "battle/state/units.h"
#include "core/records/officer.h"
#include "core/state/preferences.h"
#include "framework/text/format.h"
#include "framework/text/glyphs.h"
#include "framework/timing/clock.h"
#include "framework/timing/waits.h"
#include "ui/screen/screen_layout.h"
#include "ui/windows/window.h"

namespace tessaral {
namespace {

constexpr int kMargin = 8;
constexpr int kColumnWidth = 128;
constexpr int kRowHeight = 20;

using Lines = std::vector<std::string>;

struct Column {
    Side side;
    Lines shown;
};

int CountRows() {
    // Starting at 1 leaves room for a row even when no side has units.
    std::size_t rows = 1;
    for (const Side side : ListExistingSides()) rows = std::max(rows, GetSideUnits(side).size());
    return static_cast<int>(rows);
}

Rect PlaceWindow(int rows) {
    const int columns = std::max(static_cast<int>(ListExistingSides().size()), 1);
    // Two sides and five rows give 2 * 128 + 16 = 272 by 5 * 20 + 16 = 116 pixels.
    const Point size{columns * kColumnWidth + 2 * kMargin, rows * kRowHeight + 2 * kMargin};
    return {(GetGameArea().w - size.x) / 2, (GetGameArea().h - size.y) / 2, size.x, size.y};
}

/// One for each row. Defectors who would lengthen the list beyond the window are not shown.
Lines DescribeSide(Side side, int rows) {
    OfficerList units = GetSideUnits(side);
    units.resize(std::min<std::size_t>(units.size(), rows));
    Lines lines;
    for (const OfficerId unit : units) {
        // The list was cut before this test, so a unit still on its way uses up one of the places
        // although it gets no line.
        if (GetUnitArrivalDelay(unit) != 0) continue;
        lines.push_back(Format("%8s %5u", GetOfficerName(unit), GetUnitFightingSoldiers(unit)));
    }
    // Pads with empty strings to exactly `rows`, because `DrawChangedLines` indexes every row. An
    // empty line also wipes the text of a unit that has gone.
    lines.resize(rows);
    return lines;
}

class QuickBattleWindow final : public QuickBattleSummary {
public:
    // `rows_` must stay declared before `window_`: members are initialised in that order, and the
    // window's size depends on it.
    QuickBattleWindow() : rows_(CountRows()), window_(PlaceWindow(rows_), FrameStyle::kStandard) {
        // Starting from empty strings makes the first redraw paint every row that has text.
        for (const Side side : ListExistingSides()) columns_.push_back({side, Lines(rows_)});
    }

    /// At most once a tick, so that the eye can follow the numbers.
    void Redraw() override {
        WaitUntilTick(last_redraw_ + 1);
        const ScreenUpdateBatch batch;
        int x = kMargin;
        for (Column& column : columns_) {
            DrawChangedLines(column, x);
            x += kColumnWidth;
        }
        last_redraw_ = GetTicks();
    }

    void Pause() override { WaitMessageSpeed(1); }

private:
    void DrawChangedLines(Column& column, int x) {
        DrawContext context = window_.Context();
        context.SetWindowTextDefaults();
        context.SetTextColour(GetSideCamp(column.side) == Camp::kDefenders ? colour::kWhite : colour::kRed);
        Lines lines = DescribeSide(column.side, rows_);
        for (int row = 0; row < rows_; ++row) {
            if (lines[row] == column.shown[row]) continue;
            const Point pen{x, kMargin + row * kRowHeight};
            // The old text has to be wiped first, or the new figures would be drawn on top of it.
            context.FillTiledBackground(RectFromPoints(pen, {kColumnWidth, kGlyphHeight}));
            context.DrawTextAt(pen, lines[row]);
        }
        column.shown = std::move(lines);
    }

    int rows_;
    StandardWindow window_;
    std::vector<Column> columns_;
    Ticks last_redraw_ = 0;
};

}  // namespace

std::unique_ptr<QuickBattleSummary> OpenQuickBattleWindow() { return std::make_unique<QuickBattleWindow>(); }

}  // namespace tessaral
