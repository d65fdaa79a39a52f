#include "ui/dialogs/list_menu.h"

#include <algorithm>
#include <vector>

#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "ui/screen/screen_layout.h"
#include "ui/widgets/scroll_list.h"
#include "ui/widgets/text_buttons.h"
#include "ui/windows/window.h"

namespace tessaral {
namespace {

constexpr int kRowHeight = 20;
/// Above the rows is a strip to drag the menu by.
constexpr Point kFirstRow{kFrameBreadth, 16};

class ListMenu final : public DialogWindow {
public:
    ListMenu(std::span<const std::string> items, const ListMenuOptions& options)
        : DialogWindow({}, FrameStyle::kMenu),
          items_(items),
          visible_rows_(std::min(Count(), std::max(options.row_limit, 1))),
          rows_(RectFromPoints(kFirstRow, {RowWidth(options.minimum_width), visible_rows_ * kRowHeight})) {
        SetCancellable(options.cancellable);
        const bool scrolls = visible_rows_ < Count();
        if (scrolls) AddScrollBar();
        Place({rows_.Right() + (scrolls ? kScrollBarThickness : 0) + kFrameBreadth, rows_.Bottom() + kFrameBreadth},
              options.position);
    }

    bool OnLeftButton(EventRecord& event) override {
        if (DialogWindow::OnLeftButton(event)) return true;
        if (IsCancellable()) CancelModalLoop();
        return IsCancellable();
    }

    void DrawContent() override {
        DialogWindow::DrawContent();
        DrawRows();
    }

private:
    int Count() const { return static_cast<int>(items_.size()); }
    int TopRow() const { return scroll_bar_.ScrollPosition(); }

    int RowWidth(int minimum_width) const {
        int columns = std::max(minimum_width / kNarrowGlyphWidth, 1);
        for (const std::string& item : items_) columns = std::max(columns, static_cast<int>(item.size()) + 1);
        return columns * kNarrowGlyphWidth;
    }

    void AddScrollBar() {
        scroll_bar_.SetRect({rows_.Right(), rows_.y, kScrollBarThickness, rows_.h});
        scroll_bar_.SetRange({.maximum = Count(), .page = visible_rows_});
        scroll_bar_.SetHandler([this](ScrollAction) { DrawRows(); });
        AddChild(scroll_bar_);
    }

    void Place(Point size, std::optional<Point> position) {
        const Point centred = GetPlayArea().Position() + (kPlayAreaSize - size) / 2;
        Rect place = KeepInGameArea(RectFromPoints(position.value_or(centred), size));
        place.x = TruncateToGrid(place.x);
        SetPlace(place);
    }

    void DrawRow(int row, bool pressed) const {
        const Rect place{rows_.x, rows_.y + (row - TopRow()) * kRowHeight, rows_.w, kRowHeight};
        DrawListRow(Context(), place, pressed, items_[row]);
    }

    void DrawRows() const {
        for (int row = TopRow(); row < TopRow() + visible_rows_; ++row) DrawRow(row, false);
    }

    std::optional<int> RowAt(Point point) const {
        if (!RectContainsPoint(point, rows_)) return std::nullopt;
        return TopRow() + (point.y - rows_.y) / kRowHeight;
    }

    void OnFreeAreaClick(Point point) override {
        if (!RowAt(point)) {
            DragWindow();
        } else if (const std::optional<int> row = TrackRows(point)) {
            EndModalLoop(*row);
        }
    }

    /// Keeps the row under the pointer pressed until the button is released.
    std::optional<int> TrackRows(Point pressed_at) {
        std::optional<int> pressed;
        for (PointerState pointer{pressed_at, true};; pointer = ReadPointer()) {
            const std::optional<int> row = RowAt(pointer.position);
            if (row != pressed) {
                if (pressed) DrawRow(*pressed, false);
                if (row) DrawRow(*row, true);
                pressed = row;
            }
            if (!pointer.left) return pressed;
            IdleUntilInput();
        }
    }

    std::span<const std::string> items_;
    int visible_rows_;
    Rect rows_;
    ListControl scroll_bar_;
};

}  // namespace

std::optional<int> ShowListMenu(std::span<const std::string> items, const ListMenuOptions& options) {
    if (items.empty() && !options.cancellable) return std::nullopt;
    return ListMenu(items, options).RunModal();
}

std::optional<int> ShowListMenu(std::span<const std::string_view> items, const ListMenuOptions& options) {
    return ShowListMenu(std::vector<std::string>(items.begin(), items.end()), options);
}

std::optional<int> ShowListMenu(std::initializer_list<std::string_view> items, const ListMenuOptions& options) {
    return ShowListMenu(std::span(items.begin(), items.size()), options);
}

std::optional<int> ShowListMenuFromCallback(int count, const std::function<std::string(int)>& text_of_row,
                                            const ListMenuOptions& options) {
    std::vector<std::string> items;
    for (int row = 0; row < count; ++row) items.push_back(text_of_row(row));
    return ShowListMenu(items, options);
}

}  // namespace tessaral
