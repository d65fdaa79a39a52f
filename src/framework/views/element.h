// The root of the window system's classes: anything with an id and a rectangle that a view can hold.
//
// Views do not own their children, which are usually their members. An element that is destroyed leaves its parent, so
// no order of destruction leaves a dangling link.
#pragma once

#include "framework/base/geometry.h"
#include "framework/views/event.h"

namespace tessaral {

class View;

/// Controls keep their ids within these bits; views have all the bits above them set.
inline constexpr int kControlIdBits = 0x0FFF;
inline constexpr int kViewIdBase = 0xF000;

class Element {
public:
    Element() = default;
    Element(int id, const Rect& rect) : id_(id), rect_(rect) {}
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element();

    /// Each answers whether the element takes the event. A plain element takes a left click inside its rectangle, and
    /// writes its id into the event.
    virtual bool OnLeftButton(EventRecord& event);
    virtual bool OnRightButton(EventRecord& /*event*/) { return false; }
    virtual bool OnKey(EventRecord& /*event*/) { return false; }

    /// A control draws in its parent's coordinates, so the parent must be selected (`View::Select`).
    virtual void Draw() {}

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }

    /// In the parent's coordinates. A top-level view's lies at (0, 0).
    const Rect& GetRect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    void SetPosition(Point position) { rect_ = RectFromPoints(position, rect_.Size()); }
    bool Contains(Point point) const { return RectContainsPoint(point, rect_); }

    /// The rectangle on the surface.
    virtual Rect ScreenRect() const;

    View* Parent() const { return parent_; }

private:
    friend class View;

    virtual View* AsView() { return nullptr; }

    int id_ = 0;
    Rect rect_;
    View* parent_ = nullptr;
};

}  // namespace tessaral
