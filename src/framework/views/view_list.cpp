/*
 * Keeps the order of the shown views and tells them when the front changes. A change of front runs
 * in fixed steps: the old front view is deactivated, the list is changed, and the new front view
 * is activated. Repainting goes from the back to the front and leaves out what is simply covered.
 * Event handlers can call back into this code, so the state is set before each event and checked
 * again after it.
 */
#include "framework/views/view_list.h"

#include <algorithm>
#include <span>
#include <utility>

#include "framework/graphics/draw_shapes.h"
#include "framework/graphics/draw_state.h"
#include "framework/graphics/surface.h"
#include "framework/timing/clock.h"

namespace tessaral {
namespace {

constexpr int kBackgroundColor = 0;

// The pointers do not own their views. No view is listed twice, since each insertion erases it
// first.
struct ViewList {
    std::vector<View*> views;
    View* active = nullptr;
};

/// Never destroyed: windows that are static objects leave the list at the program's very end.
ViewList& List() {
    static ViewList& list = *new ViewList;
    return list;
}

std::vector<View*>& Views() { return List().views; }

/// With null, or a view that is not shown, all of them.
std::span<View* const> ViewsInFrontOf(const View* view) {
    return {Views().begin(), std::find(Views().begin(), Views().end(), view)};
}

void Notify(View& view, EventType type) {
    EventRecord event{.type = type, .time = PeekTicks()};
    SendEventToView(view, event);
}

// The active view is cleared before the event, so a handler that hides the view again causes no
// second event.
void DeactivateFront() {
    if (View* view = std::exchange(List().active, nullptr)) Notify(*view, EventType::kDeactivated);
}

// Does not tell a former active view anything, so DeactivateFront has to come first when the front
// changes.
void ActivateFront() {
    if (Views().empty() || List().active == Views().front()) return;
    List().active = Views().front();
    Notify(*List().active, EventType::kActivated);
}

// A look at the front view is enough, because placing keeps the views with stays_in_front ahead of
// the others.
bool MustStayBehind(const View& view) {
    return !Views().empty() && Views().front()->Behaviour().stays_in_front && !view.Behaviour().stays_in_front;
}

// With A and B staying in front, raising D in the list A, B, C, D gives A, B, D, C. The front view
// is the same as before, so no events are sent.
void PlaceBehindFrontViews(View& view) {
    std::erase(Views(), &view);
    const auto stays_in_front = [](const View* other) { return other->Behaviour().stays_in_front; };
    Views().insert(std::find_if_not(Views().begin(), Views().end(), stays_in_front), &view);
    RepaintRect(view.ScreenRect());
}

void PlaceAtFront(View& view, bool draw) {
    const SavedDrawState saved;
    DeactivateFront();
    std::erase(Views(), &view);
    Views().insert(Views().begin(), &view);
    ActivateFront();
    // A handler of the two events may have hidden the view in the meantime.
    if (draw && view.IsShown()) view.Draw();
}

/// `area` less `cover`, if that is a rectangle; else all of it, which painting from the back to the front makes good.
Rect SubtractCover(const Rect& area, const Rect& cover) {
    // An area of 100 by 80 at (0, 0) whose top 30 rows are covered becomes 100 by 50 at (0, 30).
    // If only a corner is covered, the area stays whole.
    const Rect hidden = IntersectRects(area, cover);
    Rect rest = area;
    if (hidden.w == area.w && (hidden.y == area.y || hidden.Bottom() == area.Bottom())) {
        rest.h -= hidden.h;
        if (hidden.y == area.y) rest.y = hidden.Bottom();
    } else if (hidden.h == area.h && (hidden.x == area.x || hidden.Right() == area.Right())) {
        rest.w -= hidden.w;
        if (hidden.x == area.x) rest.x = hidden.Right();
    }
    return rest;
}

/// What needs painting of `area`, given the views in front of `view`; empty when they cover it.
Rect SubtractCoveringViews(const View* view, Rect area) {
    const std::span<View* const> covers = ViewsInFrontOf(view);
    for (auto cover = covers.rbegin(); cover != covers.rend() && !area.IsEmpty(); ++cover) {
        area = SubtractCover(area, (*cover)->ScreenRect());
    }
    return area;
}

void FillBackground(const Rect& area) {
    const SavedDrawState saved;
    SetDrawOrigin({});
    ClipToSurfaceRect();
    SetDrawColors(DrawOperation::kCopy, kBackgroundColor);
    FillBoxRect(RectToCorners(area));
}

}  // namespace

const std::vector<View*>& GetShownViews() { return Views(); }

// A view that is not listed has the whole list in front of it, so the sizes are equal; a listed
// one has at least one fewer.
bool IsViewShown(const View* view) { return ViewsInFrontOf(view).size() < Views().size(); }

View* GetActiveView() { return List().active; }

bool AnyViewOverlaps(const Rect& rect, const View* stop) {
    const std::span<View* const> views = ViewsInFrontOf(stop);
    return std::any_of(views.begin(), views.end(),
                       [&rect](const View* view) { return !IntersectRects(view->ScreenRect(), rect).IsEmpty(); });
}

void RepaintRect(const Rect& rect) {
    const ScreenUpdateBatch batch;
    if (const Rect bare = SubtractCoveringViews(nullptr, rect); !bare.IsEmpty()) FillBackground(bare);
    const std::vector<View*> from_back(Views().rbegin(), Views().rend());
    for (View* view : from_back) {
        if (!IsViewShown(view)) continue;
        const Rect part = SubtractCoveringViews(view, IntersectRects(view->ScreenRect(), rect));
        if (!part.IsEmpty()) view->DrawInside(part);
    }
}

void ActivateView(View& view) {
    if (MustStayBehind(view)) {
        PlaceBehindFrontViews(view);
    } else {
        PlaceAtFront(view, true);
    }
}

void BringViewToFront(View& view) {
    if (!view.IsShown() || Views().front() == &view) return;
    if (MustStayBehind(view)) {
        PlaceBehindFrontViews(view);
    } else {
        // A view that nothing overlaps is already complete on the surface. The overlap is worked
        // out before the call changes the order.
        PlaceAtFront(view, AnyViewOverlaps(view.ScreenRect(), &view));
    }
}

void DeactivateView(View& view) {
    if (!view.IsShown()) return;
    if (view.IsActive()) DeactivateFront();
    // The view has to be off the list before the repaint, or it would be drawn again and count as
    // cover for the views behind it.
    std::erase(Views(), &view);
    if (!view.Behaviour().restores_background) RepaintRect(view.ScreenRect());
    ActivateFront();
}

// The next view becomes active without an event, so a later ActivateFront finds it active and
// sends none either.
void ForgetView(const View& view) {
    std::erase(Views(), &view);
    if (view.IsActive()) List().active = Views().empty() ? nullptr : Views().front();
}

}  // namespace tessaral
