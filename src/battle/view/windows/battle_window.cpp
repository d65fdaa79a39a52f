/*
 * Runs a question window over a map that goes on reacting to the pointer. Ticks move the hover
 * marks, choose the cursor and wave the banners, while a press outside the window either scrolls
 * the map or ends the question with a cell. The hover marks hold saved pixels, so they are taken
 * down before the window is hidden or the map scrolls; otherwise they would later put back an
 * outdated picture.
 */
#include "battle/view/windows/battle_window.h"

#include "battle/state/unit_lists.h"
#include "battle/state/units.h"
#include "battle/view/battle_map_view.h"
#include "framework/input/message_pump.h"
#include "ui/screen/screen_layout.h"

namespace tessaral {
namespace {

constexpr int kTicksPerBannerPhase = 10;

bool Overlap(const Rect& a, const Rect& b) { return !IntersectRects(a, b).IsEmpty(); }

}  // namespace

BattleAnswer BattleWindow::Ask() {
    const DialogStateScope outer_dialog;
    Show();
    const std::optional<int> choice = RunModalLoop();

    const ScreenUpdateBatch batch;
    hover_.Hide();
    Hide();
    // Done after hiding, when neither the window nor the pop-up covers a square, so every waving
    // banner returns to its first phase.
    SetBannerPhase(0);
    SetScrollCursor(ScrollDirection::kNone);
    return {choice, clicked_cell_};
}

bool BattleWindow::OnLeftButton(EventRecord& event) {
    if (RectContainsPoint(event.screen_point, ScreenRect())) {
        hover_.Hide();
        return DialogWindow::OnLeftButton(event);
    }
    const ScrollDirection direction = ScrollDirectionAt(event.screen_point);
    const Cell cell = GetBattleMapView().ScreenToCell(event.screen_point);
    // Scrolling comes before picking: a press at an edge scrolls even if a cell lies under the
    // pointer.
    if (direction != ScrollDirection::kNone) {
        ScrollWhileHeld(direction);
    } else if (map_clicks_ == MapClicks::kAnswer && cell != kNoCell) {
        // The cell is stored before the loop is cancelled, so `Ask` returns it with `choice`
        // unset.
        clicked_cell_ = cell;
        CancelModalLoop();
    }
    return false;
}

void BattleWindow::OnTick(EventRecord& event) {
    const BattleMapView& map = GetBattleMapView();
    const Cell cell = map.ScreenToCell(event.screen_point);
    // A cell that the window overlaps counts as no cell, which removes the marks. The window's
    // rectangle goes along as the area that a pop-up should leave in sight.
    hover_.MoveTo(Covers(map.CellScreenRect(cell)) ? kNoCell : cell, IsShown() ? ScreenRect() : Rect{});
    SetScrollCursor(ScrollDirectionAt(event.screen_point));
    // Flips the phase between 0 and 1 on ticks 10, 20, 30 and so on.
    if (++ticks_ % kTicksPerBannerPhase == 0) SetBannerPhase(1 - map.BannerPhase());
}

void BattleWindow::PlaceAt(const Rect& first_place) {
    Rect place = place_.Or(first_place);
    place.x = TruncateToGrid(place.x);
    SetPlace(place);
}

void BattleWindow::PlaceInMiddle(Point size) { PlaceAt(RectFromPoints((GetGameArea().Size() - size) / 2, size)); }

/// A window that lies at an edge keeps its buttons.
ScrollDirection BattleWindow::ScrollDirectionAt(Point point) const {
    return Covers(RectFromPoints(point, {1, 1})) ? ScrollDirection::kNone
                                                 : GetBattleMapView().GetEdgeScrollDirection(point);
}

// Hides the window once and brings it back after the left button is released. The direction is
// read anew in each round, so the player can change course, or pause by moving off the edge,
// without letting go.
void BattleWindow::ScrollWhileHeld(ScrollDirection direction) {
    hover_.Hide();
    Hide();
    for (;;) {
        SetScrollCursor(direction);
        if (direction != ScrollDirection::kNone) {
            GetBattleMapView().Scroll(direction);
            // The release may be waiting behind moves of the pointer.
            FlushInput();
        } else {
            // Away from the edge nothing scrolls, so the loop sleeps until input instead of
            // spinning.
            IdleUntilInput();
        }
        const PointerState pointer = ReadMouse();
        if (!pointer.left) break;
        direction = GetBattleMapView().GetEdgeScrollDirection(pointer.position);
    }
    Show();
}

bool BattleWindow::Covers(const Rect& rect) const { return IsShown() && Overlap(rect, ScreenRect()); }

void BattleWindow::SetBannerPhase(int phase) {
    BattleMapView& map = GetBattleMapView();
    map.SetBannerPhase(phase);
    const ScreenUpdateBatch batch;
    for (const OfficerId unit : ListUnitsOnMap(GetCurrentSide(), Relation::kOwnSide, IsUnitReady)) {
        const Cell cell = GetUnitPosition(unit);
        const Rect square = map.CellScreenRect(cell);
        // Squares under the window or the pop-up are skipped, since redrawing them would paint
        // over it. They catch up at a later phase change.
        if (!Covers(square) && !Overlap(square, hover_.Covered())) map.RedrawCell(cell);
    }
}

}  // namespace tessaral
