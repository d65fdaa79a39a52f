/*
 * Turns a player's actions into queued input steps that work out their host coordinates only when
 * they run, from the front window as it is then. Clicks on controls, buttons and number keys all
 * go through one search of the front window's children. Steps that may need several tries queue
 * themselves again until the screen is as they want it, so they depend on steps running in the
 * order they were added.
 */
#include "tools/screen_steps/screen_steps.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/view/battle_map_view.h"
#include "framework/views/view_list.h"
#include "ui/dialogs/number_pad.h"
#include "ui/main_screen/command_groups.h"
#include "ui/main_screen/edge_scroll.h"
#include "ui/main_screen/main_screen.h"
#include "ui/main_screen/screen_panel.h"
#include "ui/screen/screen_layout.h"
#include "ui/tables/table_grid.h"
#include "ui/widgets/text_buttons.h"
#include "ui/windows/dialog_frame.h"

namespace tessaral {
namespace {

/// Inside the first row of a list menu, below the strip by which it is dragged.
constexpr Point kFirstMenuRow{12, 26};
constexpr int kMenuRowPitch = 20;
/// Inside a command group's button, clear of its frame.
constexpr Point kIntoGroupButton{12, 12};
/// Inside a table's first row, clear of its left edge.
constexpr Point kFirstTableRow{40, 114};

bool IsButtonCaptioned(const Element& child, std::string_view caption) {
    const auto* button = dynamic_cast<const TextButton*>(&child);
    return button != nullptr && button->IsShown() && button->Caption() == caption;
}

platform::Point OnHost(Point point) { return {point.x, point.y}; }

// The digits 1 to 9 serve as their own control ids; zero has a separate one.
int PadKeyOf(char digit) { return digit == '0' ? pad_key::kZero : digit - '0'; }

}  // namespace

void ScreenSteps::ClickInWindow(Point point) {
    input_.Then([this, point] { input_.Click(OnHost(FrontWindow().Origin() + point)); });
}

void ScreenSteps::DragInWindow(Point from, Point to) {
    input_.Then([this, from, to] {
        const Point origin = FrontWindow().Origin();
        input_.Drag(OnHost(origin + from), OnHost(origin + to));
    });
}

// The first child that matches is clicked. The predicate is copied into the step, since the
// caller's is gone by the time it runs, and a missing control throws only then.
void ScreenSteps::ClickChild(const std::function<bool(const Element&)>& is_wanted) {
    input_.Then([this, is_wanted] {
        for (const Element* child : FrontWindow().Children()) {
            if (!is_wanted(*child)) continue;
            const Rect place = child->ScreenRect();
            input_.Click(OnHost(place.Position() + place.Size() / 2));
            return;
        }
        throw std::runtime_error("the front window has no such control");
    });
}

void ScreenSteps::ClickControl(int id) {
    ClickChild([id](const Element& child) { return child.Id() == id; });
}

void ScreenSteps::ClickButton(std::string_view caption) {
    // The caption is copied because the text behind the view may not last until the step runs.
    ClickChild([caption = std::string(caption)](const Element& child) { return IsButtonCaptioned(child, caption); });
}

void ScreenSteps::ClickMenuRow(int row) { ClickInWindow(kFirstMenuRow + Point{0, kMenuRowPitch * row}); }

Point ScreenSteps::RowPoint(int row) { return kFirstTableRow + Point{0, kTableRowHeight * row}; }

void ScreenSteps::ClickOk() { ClickControl(kOkButtonId); }

// For 305 the keys are clear, 3, zero, 5 and OK. The number must not be negative, as only digits
// have keys.
void ScreenSteps::EnterNumber(int number) {
    ClickControl(pad_key::kClear);
    for (const char digit : std::to_string(number)) ClickControl(PadKeyOf(digit));
    ClickControl(pad_key::kOk);
}

void ScreenSteps::ClickCell(Cell cell) {
    input_.Then([this, cell] {
        const BattleMapView& map = GetBattleMapView();
        const Point screen = GetGameArea().Size();
        const Point middle = map.CellScreenRect(cell).Position() + kCellSize / 2;
        // A cell outside the area is pulled to its edge: in a width of 640, a middle at x 700
        // becomes 638 and one at -30 becomes 1.
        const Point point = MaxPoint({1, 1}, MinPoint(middle, screen - Point{2, 2}));
        const Rect window = FrontWindow().ScreenRect();
        if (RectContainsPoint(point, window)) {
            // Moving the window by its own height always uncovers the point: a window of height
            // 150 over a point in the upper half goes down by 150, so its top ends below the
            // point.
            DragInWindow({6, 6}, {6, 6 + (point.y < screen.y / 2 ? window.h : -window.h)});
        } else {
            input_.Click(OnHost(point));
            // Away from the scrolling edge the click has hit the cell itself. At the edge it only
            // scrolled the map, so the cell is looked up again.
            if (map.GetEdgeScrollDirection(point) == ScrollDirection::kNone) return;
        }
        ClickCell(cell);
    });
}

void ScreenSteps::AwaitPlayersTurn() {
    input_.Then([this] {
        if (IsCommandPanelShown() && IsHotAreaCursorOn() && GetShownViews().size() == 1) return;
        RightClick();
        AwaitPlayersTurn();
    });
}

void ScreenSteps::GiveCommand(MainCommand command) {
    ClickInWindow(GetCommandGroupLook(command.group).position + kIntoGroupButton);
    // A group without items is a command by itself, so its button is enough.
    if (!GetCommandGroupLook(command.group).items.empty()) ClickControl(CommandCode(command));
}

View& ScreenSteps::FrontWindow() {
    if (GetShownViews().empty()) throw std::runtime_error("no window is shown");
    return *GetShownViews().front();
}

bool ScreenSteps::FrontHasButton(std::string_view caption) {
    // Checked first, so that the answer is false where FrontWindow would throw.
    if (GetShownViews().empty()) return false;
    const auto& children = FrontWindow().Children();
    return std::any_of(children.begin(), children.end(),
                       [&](const Element* child) { return IsButtonCaptioned(*child, caption); });
}

}  // namespace tessaral
