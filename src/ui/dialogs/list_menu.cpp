/*
 * Brings the rows, however they are given, into strings and runs a ListMenu over them as a modal
 * loop. The window starts with an empty rectangle, since its size comes from the rows, and Place
 * sets the real one once they are built. A release on a row ends the loop with that row's index;
 * cancelling ends it with nothing.
 */
#include "ui/dialogs/list_menu.h"

#include <vector>

#include "ui/screen/screen_layout.h"
#include "ui/widgets/menu_rows.h"
#include "ui/windows/window.h"

namespace tessaral {
namespace {

class ListMenu final : public DialogWindow {
public:
    ListMenu(std::span<const std::string> items, const ListMenuOptions& options)
        : DialogWindow({}, FrameStyle::kMenu),
          rows_(*this, {items.begin(), items.end()}, options.minimum_width, options.row_limit) {
        SetCancellable(options.cancellable);
        Place(rows_.WindowSize(), options.position);
    }

    bool OnLeftButton(EventRecord& event) override {
        if (DialogWindow::OnLeftButton(event)) return true;
        // The base class has not taken this click, so it counts as leaving the menu; in a menu
        // that cannot be left it gives false.
        if (IsCancellable()) CancelModalLoop();
        return IsCancellable();
    }

    void DrawContent() override {
        DialogWindow::DrawContent();
        rows_.Draw();
    }

private:
    void Place(Point size, std::optional<Point> position) {
        const Point centred = GetPlayArea().Position() + (kPlayAreaSize - size) / 2;
        Rect place = KeepInGameArea(RectFromPoints(position.value_or(centred), size));
        place.x = TruncateToGrid(place.x);
        SetPlace(place);
    }

    void OnFreeAreaClick(Point point) override {
        // Only a press off the rows drags the window. A press on a row that Track ends without a
        // result leaves the menu open.
        if (!rows_.RowAt(point)) {
            DragWindow();
        } else if (const std::optional<int> row = rows_.Track(point)) {
            EndModalLoop(*row);
        }
    }

    MenuRows rows_;
};

}  // namespace

std::optional<int> ShowListMenu(std::span<const std::string> items, const ListMenuOptions& options) {
    if (items.empty() && !options.cancellable) return std::nullopt;
    return ListMenu(items, options).RunModal();
}

std::optional<int> ShowListMenu(std::span<const std::string_view> items, const ListMenuOptions& options) {
    // The temporary vector lives until the inner call returns, so the span over it stays valid for
    // the whole modal loop.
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
