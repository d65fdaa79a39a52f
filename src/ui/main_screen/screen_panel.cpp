/*
 * Gives both panels their handling of clicks, ticks, hiding and dragging. A left click is tried as
 * a map scroll, then as a city, and then goes to the view's own handling; Receive sorts the button
 * events. Since the panels keep no copy of the map beneath, hiding or moving one has the map
 * painted again.
 */
#include "ui/main_screen/screen_panel.h"

#include <vector>

#include "framework/input/pointer.h"
#include "framework/views/view_list.h"
#include "ui/drawing/saved_pixels.h"
#include "ui/main_screen/edge_scroll.h"
#include "ui/main_screen/status_panel.h"
#include "ui/map/map_view.h"
#include "ui/screen/screen_layout.h"
#include "ui/windows/drag_outline.h"
#include "ui/windows/modal_loop.h"

namespace tessaral {
namespace {

constexpr int kPanelViewNumber = 1;
constexpr ViewBehaviour kPanelBehaviour{.restores_background = true, .not_raised_by_click = true};

/// To the nearest column of the map's steps, in either direction.
constexpr int RoundToMapColumn(int distance) { return (distance + kMapScrollStep / 2) & -kMapScrollStep; }

}  // namespace

ScreenPanel::ScreenPanel(const Rect& place) { SetViewGeometry(kPanelViewNumber, kPanelBehaviour, place); }

DrawContext ScreenPanel::Context() const {
    DrawContext context(ScreenRect());
    context.SetWindowTextDefaults();
    return context;
}

void ScreenPanel::Show() {
    const ScreenUpdateBatch batch;
    // The call names View, so it skips the repainting of the map and a subclass's own Hide; an
    // open pop-up is not closed by a redraw.
    View::Hide();
    View::Show();
}

void ScreenPanel::Hide() {
    // Without this check, hiding a hidden panel would paint the map over whatever is there now.
    if (!IsShown()) return;
    RefreshMapArea(ScreenRect());
    View::Hide();
}

bool ScreenPanel::OnLeftButton(EventRecord& event) {
    // The edge comes first, so a click there scrolls even if a city lies under the pointer.
    const ScrollDirection direction = MainScreenEdgeScrollDirection(event.screen_point);
    if (direction != ScrollDirection::kNone) {
        ScrollMapWhileHeld(direction);
        return true;
    }
    const CityId city = FindCityAtViewPoint(event.screen_point);
    if (IsNoCity(city)) return View::OnLeftButton(event);
    EndModalLoop(city.number());
    return true;
}

bool ScreenPanel::OnRightButton(EventRecord& /*event*/) {
    CancelModalLoop();
    return true;
}

void ScreenPanel::Receive(EventRecord& event) {
    if (event.type != EventType::kLeftButton || event.id == kNoEventId) return;
    if (event.id == kCollapseButtonId) {
        // Handled before OnCommand, so subclasses never get this id.
        CancelModalLoop();
    } else if (event.id == Id()) {
        OnFreeAreaClick(event.point);
    } else {
        OnCommand(event.id);
    }
}

void ScreenPanel::OnTick(EventRecord& event) { UpdateMapScrollCursor(event.screen_point); }

void ScreenPanel::DragScreenPanel() {
    const Rect start = ScreenRect();
    const Point grabbed = GetPointerPosition();
    if (!RectContainsPoint(grabbed, start)) return;
    const Rect end = TrackDragOutline(grabbed, start, [&start](Point distance) {
        // The sideways distance snaps to the map's columns, the vertical one does not. The mask
        // needs a step that is a power of two: with 16, a distance of 23 becomes 16 and 24 becomes
        // 32.
        return KeepInGameArea(RectAtOrigin(start, {RoundToMapColumn(distance.x), distance.y}));
    });
    if (end == start) return;
    const ScreenUpdateBatch batch;
    // The panel's pixels must be saved before the map is painted over them; the copy then serves
    // at the new place without a redraw.
    const SavedPixels image(start);
    RefreshMapArea(start);
    SetOrigin(end.Position());
    image.DrawAt(end.Position());
}

void WithPanelsOffTheMap(const std::function<void()>& action) {
    const bool had_status_panel = IsStatusPanelOnMap();
    std::vector<SavedPixels> images;
    for (const View* view : GetShownViews()) {
        if (dynamic_cast<const ScreenPanel*>(view) == nullptr) continue;
        images.emplace_back(view->ScreenRect());
        RefreshMapArea(view->ScreenRect());
    }
    if (had_status_panel) EraseStatusPanel();
    action();
    if (had_status_panel) RedrawStatusPanel();
    // The images go back last, over the status panel. They show the panels as they were before the
    // action, so anything it drew on them is lost.
    for (const SavedPixels& image : images) image.Restore();
}

}  // namespace tessaral
