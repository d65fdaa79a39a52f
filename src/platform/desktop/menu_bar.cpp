/*
 * Turns pointer and key input into a selected top item, a selected popup item and at last a
 * command, which waits until TakeCommand fetches it. The selected top item governs the rest:
 * whether the menu is active, which popup is open and which areas can be hit. Areas are worked out
 * afresh from the labels on every call, so painting and hit testing agree without any stored
 * layout.
 */
#include "platform/desktop/menu_bar.h"

#include <algorithm>
#include <utility>

#include "platform/desktop/native_look.h"

namespace tessaral::platform {
namespace {

constexpr int kItemPadding = 8;
constexpr int kPopupPadding = 20;
constexpr int kPopupBorder = 3;
constexpr int kPopupItemHeight = 22;

int Count(const std::vector<MenuItem>& items) { return static_cast<int>(items.size()); }

// Adding count keeps the dividend from going negative: from 0 a step of -1 among 5 gives (0 - 1 +
// 5) % 5 = 4. The count must not be zero.
int StepAround(int index, int step, int count) { return (index + step + count) % count; }

void PaintItem(Bitmap& target, const Rect& area, const MenuItem& item, bool selected) {
    if (selected) Fill(target, area, kSelectionColor);
    DrawCenteredLabel(target, area, item.label, selected ? kLightColor : kTextColor);
}

}  // namespace

// Empty both when nothing is selected and when the selected item has no popup; callers treat the
// two alike. The static list gives the returned reference something lasting to refer to.
const std::vector<MenuItem>& MenuBar::PopupItems() const {
    static const std::vector<MenuItem> kNone;
    return selected_ ? items_[*selected_].popup : kNone;
}

// Items lie side by side from the left edge, so an item's place depends on all labels before it.
// With labels 30 and 40 wide, the first spans 0 to 46 and the second starts at 46 and is 56 wide.
// The height leaves the bar's last row to the shadow line.
Rect MenuBar::ItemArea(int item) const {
    Rect area{0, 0, 0, kHeight - 1};
    for (int i = 0; i <= item; ++i) {
        area.x = area.Right();
        area.width = LabelWidth(items_[i].label) + 2 * kItemPadding;
    }
    return area;
}

Rect MenuBar::PopupArea() const {
    if (PopupItems().empty()) return {};
    int width = 0;
    for (const MenuItem& item : PopupItems()) width = std::max(width, LabelWidth(item.label));
    // Three items give a height of 3 * 22 + 2 * 3 = 72.
    return {ItemArea(*selected_).x, kHeight, width + 2 * (kPopupPadding + kPopupBorder),
            Count(PopupItems()) * kPopupItemHeight + 2 * kPopupBorder};
}

Rect MenuBar::PopupItemArea(int item) const {
    const Rect inside = Inset(PopupArea(), kPopupBorder);
    return {inside.x, inside.y + item * kPopupItemHeight, inside.width, kPopupItemHeight};
}

std::optional<int> MenuBar::ItemAt(Point position) const {
    for (int item = 0; item < Count(items_); ++item) {
        if (ItemArea(item).Contains(position)) return item;
    }
    return std::nullopt;
}

std::optional<int> MenuBar::PopupItemAt(Point position) const {
    for (int item = 0; item < Count(PopupItems()); ++item) {
        if (PopupItemArea(item).Contains(position)) return item;
    }
    return std::nullopt;
}

void MenuBar::OnPointerMove(Point position) {
    // The top item comes first, because PopupItemAt measures the popup of whichever item is
    // selected now. Off the bar the selection stays, so the pointer can travel down into the
    // popup.
    if (const auto item = ItemAt(position)) Select(*item);
    selected_in_popup_ = PopupItemAt(position);
}

void MenuBar::OnPress(Point position) {
    // Inside the popup the release makes the choice, not the press.
    if (PopupArea().Contains(position)) return;
    const std::optional<int> item = ItemAt(position);
    // A second press on an item closes its popup. An item without a popup is selected again
    // instead, and gives its command on release.
    const bool closes_own_popup = item == selected_ && !PopupItems().empty();
    if (item && !closes_own_popup) {
        Select(*item);
    } else {
        Dismiss();
    }
}

void MenuBar::OnRelease(Point position) {
    if (!selected_) return;
    if (const auto item = PopupItemAt(position)) {
        Choose(PopupItems()[*item]);
    } else if (ItemAt(position) != selected_) {
        // The button was let go away from both the popup and the selected item. Over a selected
        // item that has a popup nothing happens, so a plain click leaves it open.
        Dismiss();
    } else if (PopupItems().empty()) {
        Choose(items_[*selected_]);
    }
}

void MenuBar::OnKey(const SDL_Keysym& key) {
    if (!selected_) {
        OnLetter(key.sym);
        return;
    }
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_LALT: Dismiss(); break;
        case SDLK_LEFT: Select(StepAround(*selected_, -1, Count(items_))); break;
        case SDLK_RIGHT: Select(StepAround(*selected_, 1, Count(items_))); break;
        case SDLK_UP:
        case SDLK_DOWN:
            if (PopupItems().empty()) break;
            // With nothing selected in the popup, both arrows start at the first item; after that
            // they wrap around.
            selected_in_popup_ = selected_in_popup_
                                     ? StepAround(*selected_in_popup_, key.sym == SDLK_UP ? -1 : 1, Count(PopupItems()))
                                     : 0;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (selected_in_popup_) {
                Choose(PopupItems()[*selected_in_popup_]);
            } else {
                Enter(*selected_);
            }
            break;
        default: OnLetter(key.sym); break;
    }
}

void MenuBar::OnLetter(SDL_Keycode key) {
    const auto has_key = [key](const MenuItem& item) { return IsKeyOfLabel(key, item.label); };
    // The open popup is searched before the bar, so it wins when both use the same letter. Among
    // equals the first item wins.
    if (const auto item = std::ranges::find_if(PopupItems(), has_key); item != PopupItems().end()) {
        Choose(*item);
    } else if (const auto top = std::ranges::find_if(items_, has_key); top != items_.end()) {
        Enter(static_cast<int>(top - items_.begin()));
    }
}

void MenuBar::Select(int item) {
    selected_ = item;
    // The old index belonged to another popup and could lie past the end of this one.
    selected_in_popup_.reset();
}

void MenuBar::Enter(int item) {
    Select(item);
    if (PopupItems().empty()) {
        Choose(items_[item]);
    } else {
        // Select leaves the popup without a selection, which suits the pointer; the keyboard needs
        // a place to start.
        selected_in_popup_ = 0;
    }
}

void MenuBar::Choose(const MenuItem& item) {
    // Dismiss leaves the command alone, so it outlives the closing of the menu. A later choice
    // replaces one not yet taken.
    command_ = item.command;
    Dismiss();
}

void MenuBar::Dismiss() {
    selected_.reset();
    selected_in_popup_.reset();
}

std::optional<int> MenuBar::TakeCommand() { return std::exchange(command_, std::nullopt); }

void MenuBar::Paint(Bitmap& target) const {
    Fill(target, {0, 0, target.size.width, kHeight}, kFaceColor);
    Fill(target, {0, kHeight - 1, target.size.width, 1}, kShadowColor);
    for (int item = 0; item < Count(items_); ++item) PaintItem(target, ItemArea(item), items_[item], item == selected_);

    if (PopupItems().empty()) return;
    Fill(target, PopupArea(), kFaceColor);
    DrawRaisedEdge(target, PopupArea());
    for (int item = 0; item < Count(PopupItems()); ++item) {
        // An empty selection equals no index, so then no item is highlighted.
        PaintItem(target, PopupItemArea(item), PopupItems()[item], item == selected_in_popup_);
    }
}

}  // namespace tessaral::platform
