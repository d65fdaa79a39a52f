/*
 * Runs the tree of elements inside a view: who the children are, how they are drawn and which of
 * them takes an event. A top-level view keeps its place in origin_ and its rectangle at zero,
 * while a child view keeps its place in the rectangle; AddChild and RemoveChild convert between
 * the two. Since handlers and drawing can change the tree, the loops that call into children work
 * on a copy of the list and ask HasChild before they touch a pointer.
 */
#include "framework/views/view.h"

#include <algorithm>

#include "framework/graphics/draw_state.h"
#include "framework/graphics/surface.h"
#include "framework/views/view_list.h"

namespace tessaral {

// Children are detached, not deleted: the view does not own them.
View::~View() {
    ForgetView(*this);
    RemoveAllChildren();
}

void View::SetViewGeometry(int number, ViewBehaviour behaviour, const Rect& place) {
    SetId(kViewIdBase | (number & kControlIdBits));
    behaviour_ = behaviour;
    origin_ = place.Position();
    SetRect(Parent() != nullptr ? place : RectFromPoints({}, place.Size()));
}

// The old parent has to let go first: that puts a child view's place back into origin_, which
// ScreenRect reads while there is no parent. Adding a child again moves it to the top.
void View::AddChild(Element& child) {
    if (child.parent_ != nullptr) child.parent_->RemoveChild(child);
    if (const View* view = child.AsView()) child.SetPosition(view->ScreenRect().Position());
    child.parent_ = this;
    children_.push_back(&child);
}

void View::RemoveChild(Element& child) {
    if (child.parent_ != this) return;
    std::erase(children_, &child);
    child.parent_ = nullptr;
    if (View* view = child.AsView()) {
        view->origin_ = view->GetRect().Position();
        view->SetPosition({});
    }
}

void View::RemoveAllChildren() {
    while (!children_.empty()) RemoveChild(*children_.back());
}

// Compares pointers only, so it may be asked about a child that has been destroyed.
bool View::HasChild(const Element* child) const {
    return std::find(children_.begin(), children_.end(), child) != children_.end();
}

void View::Show() {
    if (Id() == 0) return;
    if (IsShown()) {
        BringViewToFront(*this);
    } else {
        ActivateView(*this);
    }
}

void View::Hide() { DeactivateView(*this); }

bool View::IsShown() const { return IsViewShown(this); }

bool View::IsActive() const { return GetActiveView() == this; }

bool View::OnLeftButton(EventRecord& event) {
    if (!RectContainsPoint(event.screen_point, ScreenRect())) return false;
    const SavedDrawState saved;
    Select();
    // A click at (50, 40) on a view whose corner is at (40, 30) gets the point (10, 10).
    event.point = event.screen_point - ScreenRect().Position();
    if (Parent() == nullptr && !behaviour_.not_raised_by_click) BringViewToFront(*this);
    if (!OfferToChildren(&Element::OnLeftButton, event)) event.id = Id();
    return true;
}

bool View::OnRightButton(EventRecord& event) { return OfferToChildren(&Element::OnRightButton, event); }

bool View::OnKey(EventRecord& event) { return OfferToChildren(&Element::OnKey, event); }

bool View::OfferToChildren(bool (Element::*handler)(EventRecord&), EventRecord& event) {
    // A handler may add, remove or destroy children.
    const std::vector<Element*> from_top(children_.rbegin(), children_.rend());
    for (Element* child : from_top) {
        if (!HasChild(child) || !(child->*handler)(event)) continue;
        // The handler may have destroyed the child, hence the second look before it is used. With
        // nested views, the innermost one receives the event first.
        if (HasChild(child) && child->AsView() != nullptr) SendEventToView(*child->AsView(), event);
        return true;
    }
    return false;
}

void View::Draw() {
    const SavedDrawState saved;
    Select();
    DrawContent();
    Select();  // The content may have been drawn in other coordinates.
    DrawChildren();
    // Sent last, so that Receive can paint over the children.
    EventRecord drawn{.type = EventType::kDrawn};
    SendEventToView(*this, drawn);
}

// Select reads own_clip_ through Clip, so it must stay set until Draw has returned.
void View::DrawInside(const Rect& area) {
    own_clip_ = area;
    Draw();
    own_clip_.reset();
}

void View::DrawChildren() {
    const ScreenUpdateBatch batch;
    for (Element* child : std::vector(children_)) {
        if (!HasChild(child)) continue;
        if (View* view = child->AsView()) {
            view->DrawInside(Clip());
        } else {
            child->Draw();
        }
    }
}

void View::Select() const {
    const Point corner = ScreenRect().Position();
    SetDrawOrigin(corner);
    SetPointerOrigin(corner);
    SetClipRect(Clip());
}

Rect View::Clip() const { return own_clip_ ? IntersectRects(ScreenRect(), *own_clip_) : ScreenRect(); }

Point View::Origin() const { return Parent() != nullptr ? Parent()->Origin() : origin_; }

Rect View::ScreenRect() const { return Parent() != nullptr ? Element::ScreenRect() : RectAtOrigin(GetRect(), origin_); }

void SendEventToView(View& view, EventRecord& event) {
    const SavedDrawState saved;
    view.Select();
    view.Receive(event);
}

}  // namespace tessaral
