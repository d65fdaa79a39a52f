/*
 * Keeps a sortable, resizable table on screen and lets the player rearrange it. The constructor
 * copies the remembered state into `view_`, the handlers change that copy, and the destructor
 * writes it back. Sorting goes through `SortByKey`, which reorders the caller's rows. Changes of
 * size, column set or page end in `LayOutTable`, which fits the window to its content, then places
 * the grid and the buttons. The columns are picked from `setup_` according to `view_`, so a
 * handler has to change `view_` before it calls `MakeStrip`.
 */
#include "ui/tables/table_window.h"

#include <algorithm>
#include <utility>

#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "framework/text/big5.h"
#include "ui/art/button_sheet.h"
#include "ui/dialogs/list_menu.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

/// Where the rows start, and how much of the window's size is not theirs.
constexpr Point kRowsPosition{24, 104};
// The width is 24 on either side of the rows; the height is 104 above them, where `kRowsPosition`
// starts, and 24 below.
constexpr Point kMargins{48, 128};
constexpr Point kLargestTable{800, 600};

// The square buttons stand in pairs, one above the other, and the page buttons follow them.
constexpr Rect kFirstSquareButton{24, 32, 24, 24};
// Has to agree with the cells in `kOptionButtons`, which fill columns 0 to 2; whatever follows is
// placed from this count.
constexpr int kOptionPairs = 3;
constexpr int kPageButtonWidth = 40;
constexpr int kUpperButtonY = 34;
constexpr int kLowerButtonY = 58;
constexpr int kButtonGap = 4;
constexpr Point kSortButtonSize{80, 24};
constexpr Point kSortLabelOffset{-48, 2};
/// The sort label and a gap before it.
constexpr int kSortLabelRoom = 72;

constexpr ButtonLook kOptionLook{Dither::kRedTan, colour::kBlack, Dither::kRedGreen, colour::kWhite};
constexpr ButtonLook kMarkLook{Dither::kRedBlue, colour::kWhite, Dither::kTanGreen, colour::kBlue};

struct SquareButton {
    std::string_view caption;
    Point cell;
};

/// In the order of their commands.
constexpr SquareButton kOptionButtons[] = {{"擴"_big5, {2, 0}}, {"縮"_big5, {2, 1}}, {"詳"_big5, {1, 0}},
                                           {"略"_big5, {1, 1}}, {"升"_big5, {0, 0}}, {"降"_big5, {0, 1}}};

// A cell is a column and a row of squares: {2, 1} lies 48 right of and 24 below the first button,
// at 72, 56.
constexpr Rect SquareButtonRect(Point cell) { return RectAtOrigin(kFirstSquareButton, cell * kFirstSquareButton.w); }

// In a game area of 640 by 480 the first place is at 160, 120 with a size of 320 by 240.
Rect RememberedOrFirst(const std::optional<Rect>& remembered) {
    const Point area = GetGameArea().Size();
    return remembered.value_or(RectFromPoints(area / 4, area / 2));
}

// Cuts off the part of a row that would show at the bottom. Were a row 20 high, a height of 300
// would leave 172 for rows, 12 too many, and become 288. The height must not be less than the
// margins.
constexpr Point RoundToWholeRows(Point size) { return {size.x, size.y - (size.y - kMargins.y) % kTableRowHeight}; }

/// A window that would stick out on either side goes to the far edge.
constexpr int FitCoordinate(int wanted, int last) { return wanted < 0 || wanted > last ? std::max(last, 0) : wanted; }

}  // namespace

// Sort order, page, column set and window place are taken from the state at every opening; the
// sort key, left column and top row come from it only with `kReopen`. The buttons must exist
// before `LayOutTable`, which presses and places them, and the grid needs its columns by then,
// since they decide the size limits.
TableWindow::TableWindow(TableSetup setup, SelectionList& rows, TableState& state)
    : SelectionWindow(RememberedOrFirst(state.window_rect), /*resizable=*/true, rows, setup.mode),
      setup_(std::move(setup)),
      remembered_(state),
      view_(state),
      grid_(*this, setup_.columns, rows),
      sort_button_(kSort, RectFromPoints({}, kSortButtonSize)) {
    const bool reopened = HasAny(setup_.mode.flags, TableFlag::kReopen);
    AddButtons();
    SortByKey(reopened ? state.sort_key : setup_.sort_key);
    grid_.SetColumns(MakeStrip(), reopened ? state.left_column : 1);
    grid_.SetTopRow(reopened ? state.top_row : 0);
    LayOutTable(GetRect().Size());
}

// The state changes only here, so a following window that shares it must be built after this one
// is gone, as the loop in `TableOrMap` does.
TableWindow::~TableWindow() {
    view_.window_rect = ScreenRect();
    view_.top_row = grid_.TopRow();
    view_.left_column = grid_.LeftColumn();
    remembered_ = view_;
    DialogFrame::Hide();
}

void TableWindow::AddButtons() {
    AddChild(sort_button_);
    // The index gives both the id and the slot in `option_buttons_`, so `kOptionButtons` must keep
    // the order of `Command` from `kMaximize` to `kDescending`.
    for (int index = 0; const auto& [caption, cell] : kOptionButtons) {
        option_buttons_[index] = &Add<OptionButton>(kMaximize + index, SquareButtonRect(cell), caption, kOptionLook);
        ++index;
    }
    int pairs = kOptionPairs;
    if (!setup_.mode.single) {
        Add<TextButton>(kMarkAll, SquareButtonRect({pairs, 0}), "選"_big5, kMarkLook);
        Add<TextButton>(kClearMarks, SquareButtonRect({pairs, 1}), "消"_big5, kMarkLook);
        ++pairs;
    }
    // With mark buttons the page buttons start at 24 + 4 * 24 = 120, without them at 96.
    const int x = SquareButtonRect({pairs, 0}).x;
    constexpr ButtonFaces kFaces = kButtonSheet.Faces("sheet_face");
    page_buttons_ = {&Add<ToggleIconButton>(kFirstPage, Point{x, kUpperButtonY}, kFaces, kButtonSheet["attributes"]),
                     &Add<ToggleIconButton>(kSecondPage, Point{x, kLowerButtonY}, kFaces, kButtonSheet["formations"])};
    // Without a second page these are hidden rather than left out, because `ShowSettingsOnButtons`
    // uses both pointers regardless.
    for (PushButton* button : page_buttons_) button->SetShown(!setup_.second_page.empty());
}

// Works leftwards from the right edge of the rows. With `right` at 400 and a cancel button 60
// wide, that button goes to 340 and the next one ends at 336. Hidden buttons leave no gap.
void TableWindow::PlaceButtons(int right) {
    sort_button_.SetPosition({right - kSortButtonSize.x, kLowerButtonY});
    for (PushButton* button : std::array<PushButton*, 3>{&CancelButton(), &OkButton(), &MoreButton()}) {
        if (!button->IsShown()) continue;
        button->SetPosition({right - button->GetRect().w, kUpperButtonY});
        right = button->GetRect().x - kButtonGap;
    }
}

void TableWindow::ShowSettingsOnButtons() {
    const auto option = [this](Command command) { return option_buttons_[command - kMaximize]; };
    const auto press_one = [](Button* first, Button* second, bool is_first) {
        first->SetPressed(is_first);
        second->SetPressed(!is_first);
    };
    press_one(option(kMaximize), option(kRestore), view_.maximized);
    press_one(option(kLongColumns), option(kShortColumns), view_.long_columns);
    press_one(option(kAscending), option(kDescending), view_.order == SortOrder::kAscending);
    press_one(page_buttons_[0], page_buttons_[1], !IsOnSecondPage());
    // The second page has a single column list, so the choice between long and short is disabled
    // there too.
    option(kLongColumns)->SetEnabled(HasTwoLists());
    option(kShortColumns)->SetEnabled(HasTwoLists());
}

// The new layout is needed because `PlaceButtons` passed over the button while it was hidden.
void TableWindow::ShowOkButton() {
    OkButton().SetShown(true);
    LayOutTable(GetRect().Size());
}

// The second page takes precedence over the column set, and a table without a long list falls back
// to the short one whatever is asked for.
const ColumnList& TableWindow::CurrentList(bool long_columns) const {
    if (IsOnSecondPage()) return setup_.second_page;
    return long_columns && HasTwoLists() ? setup_.long_list : setup_.short_list;
}

// The width that keeps the upper buttons and the sort button apart, or that of the title if
// greater. With mark buttons and a second page it is 4 * 24 + 40 + 72 + 80 = 288. The title is
// measured in bytes, and a Big5 character of two bytes takes two narrow cells.
int TableWindow::ButtonStripWidth() const {
    const int pairs = kOptionPairs + (setup_.mode.single ? 0 : 1);
    const int pages = setup_.second_page.empty() ? 0 : kPageButtonWidth;
    return std::max(pairs * kFirstSquareButton.w + pages + kSortLabelRoom + kSortButtonSize.x,
                    static_cast<int>(setup_.title.size()) * ColumnStrip::kCharacterWidth);
}

Point TableWindow::MinimumTableSize() const {
    return kMargins + Point{std::max(grid_.Strip().MinimumWidth(), ButtonStripWidth()), kTableRowHeight};
}

// Room for all columns and rows, cut down to the game area and `kLargestTable`. The minimum is
// applied last and so wins over both; it also leaves space for one row when the list is empty.
Point TableWindow::MaximumTableSize() const {
    const ColumnStrip& strip = grid_.Strip();
    const Point full = kMargins + Point{strip.WidthBetween(0, strip.Count()), Rows().Count() * kTableRowHeight};
    const Point limit = MinPoint(GetGameArea().Size(), kLargestTable);
    return RoundToWholeRows(MaxPoint(MinPoint(full, limit), MinimumTableSize()));
}

// While `view_.maximized` is set, the size passed in is ignored in favour of the maximum.
void TableWindow::LayOutTable(Point size, std::optional<Point> position) {
    const Point minimum = MinimumTableSize();
    const Point maximum = MaximumTableSize();
    // The limits depend on the columns and the page, so the grip gets them anew at each layout.
    Grip().SetSizeLimits(minimum, maximum);
    size = view_.maximized ? maximum : RoundToWholeRows(MaxPoint(MinPoint(size, maximum), minimum));
    // A table dragged to its full size counts as maximized from then on, and so does one whose
    // minimum and maximum are equal.
    view_.maximized = size == maximum;

    const Rect area = RectFromPoints(kRowsPosition, size - kMargins);
    grid_.LayOut(area);
    PlaceButtons(area.Right());
    ShowSettingsOnButtons();

    // Keeps the centre: a window at 100 that shrinks from 300 to 200 wide moves to 150.
    const Point wanted = position.value_or(Origin() + GetRect().Size() / 2 - size / 2);
    const Point last = GetGameArea().Size() - size;
    ResizeWindowSaveUnder(
        RectFromPoints({TruncateToGrid(FitCoordinate(wanted.x, last.x)), FitCoordinate(wanted.y, last.y)}, size));
}

void TableWindow::DrawContent() {
    SelectionWindow::DrawContent();
    DrawTitle();
    Context().DrawTextAt(sort_button_.GetRect().Position() + kSortLabelOffset, "排  序"_big5);
    grid_.DrawTableHeader();
    grid_.DrawTableRows();
    // The buttons are drawn next.
    Select();
}

void TableWindow::DrawTitle() { Context().DrawTextAt(kTitlePosition, setup_.title); }

void TableWindow::OnResize(Point size) {
    // Must be cleared first, or `LayOutTable` would put the maximum in place of the dragged size.
    // The origin is passed so that the upper left corner stays put.
    view_.maximized = false;
    LayOutTable(size, Origin());
}

void TableWindow::OnCommand(int id) {
    switch (id) {
        case kMaximize: return Maximize();
        case kRestore: return Restore();
        case kLongColumns: return SwitchColumnSet(true);
        case kShortColumns: return SwitchColumnSet(false);
        case kAscending: return SwitchOrder(SortOrder::kAscending);
        case kDescending: return SwitchOrder(SortOrder::kDescending);
        case kMarkAll: return SetAllMarks(true);
        case kClearMarks: return SetAllMarks(false);
        case kSort: return ChooseSortColumn();
        case kFirstPage: return SwitchPage(false);
        case kSecondPage: return SwitchPage(true);
        default: return SelectionWindow::OnCommand(id);
    }
}

void TableWindow::OnFreeAreaClick(Point point) {
    if (const std::optional<int> position = grid_.HitHeaderColumn(point)) {
        PressHeader(*position);
    } else {
        SelectionWindow::OnFreeAreaClick(point);
    }
}

void TableWindow::Maximize() {
    view_.maximized = true;
    // Has to be read before the layout changes the rectangle.
    view_.restore_rect = ScreenRect();
    LayOutTable(GetRect().Size());
}

void TableWindow::Restore() {
    view_.maximized = false;
    const Rect place = RememberedOrFirst(view_.restore_rect);
    LayOutTable(place.Size(), place.Position());
}

void TableWindow::SwitchColumnSet(bool long_columns) {
    view_.long_columns = long_columns;
    const ColumnStrip strip = MakeStrip();
    // The grid still holds the old strip at this point, which `FollowColumn` needs to carry the
    // left column over to the new one.
    grid_.SetColumns(strip, strip.FollowColumn(grid_.Strip(), grid_.LeftColumn()));
    LayOutTable(GetRect().Size());
}

/// The rows stay as they are until the next sort.
void TableWindow::SwitchOrder(SortOrder order) {
    view_.order = order;
    ShowSettingsOnButtons();
    for (const Command command : {kAscending, kDescending}) RedrawControl(*option_buttons_[command - kMaximize]);
}

// The table is hidden while it changes, so `SortByKey` draws no rows in the midst of it. That sort
// also applies an order chosen since the last one.
void TableWindow::SwitchPage(bool second_page) {
    const ScreenUpdateBatch batch;
    Hide();
    view_.second_page = second_page;
    SortByKey(view_.sort_key);
    grid_.SetColumns(MakeStrip(), grid_.LeftColumn());
    LayOutTable(GetRect().Size());
    Show();
}

void TableWindow::SetAllMarks(bool marked) {
    Rows().SetAllMarks(marked);
    grid_.DrawTableRows();
}

// Sorts as soon as the header is pressed, then keeps it drawn as pressed until the button is
// released or the pointer leaves that header. `HitHeaderColumn` expects window coordinates, hence
// the subtraction of the origin.
void TableWindow::PressHeader(int position) {
    grid_.DrawHeaderCell(position, true);
    SortByKey(grid_.Strip().ColumnAt(position));
    for (PointerState pointer = ReadMouse();
         pointer.left && grid_.HitHeaderColumn(pointer.position - Origin()) == position; pointer = ReadMouse()) {
        IdleUntilInput();
    }
    grid_.DrawHeaderCell(position, false);
}

// Offers the long list even while the short one is shown, so the table may be sorted by a column
// that is out of sight. The menu gives a row, which `list` turns into a column number.
void TableWindow::ChooseSortColumn() {
    const ColumnList& list = CurrentList(/*long_columns=*/true);
    const std::optional<int> chosen = ShowListMenuFromCallback(
        static_cast<int>(list.size()), [&](int row) { return setup_.columns[list[row]].title; });
    if (chosen) SortByKey(list[*chosen]);
}

// Without a column the button shows dashes and the rows keep their order.
void TableWindow::SortByKey(std::optional<int> column) {
    view_.sort_key = column;
    sort_button_.SetCaption(column ? setup_.columns[*column].title : "－－－－"_big5);
    RedrawControl(sort_button_);
    if (!column) return;

    const auto& is_before = setup_.columns[*column].is_before;
    const bool ascending = view_.order == SortOrder::kAscending;
    // Descending order swaps the arguments instead of negating the result: for equal rows both
    // directions must say false, as a sort requires.
    const bool moved = Rows().Sort([&](int a, int b) { return ascending ? is_before(a, b) : is_before(b, a); });
    if (moved && IsShown()) grid_.DrawTableRows();
}

}  // namespace tessaral
