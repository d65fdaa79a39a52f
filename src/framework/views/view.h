// A rectangle with children and coordinates of its own. A top-level view is shown in the view list (view_list.h);
// every window of the game derives from it.
#pragma once

#include <optional>
#include <vector>

#include "framework/views/element.h"

namespace tessaral {

struct ViewBehaviour {
    /// Flag 0x08: the view puts back what it covered, so hiding it repaints nothing.
    bool restores_background = false;
    /// Flag 0x20: the views behind it get no clicks and no keys.
    bool modal = false;
    /// Flag 0x40: views without this are shown behind it.
    bool stays_in_front = false;
    /// Flag 0x80: a click does not bring it to the front.
    bool not_raised_by_click = false;
};

class View : public Element {
public:
    View() = default;
    /// A view that is still shown leaves the view list, without events or repainting.
    ~View() override;

    /// Gives the view the id `kViewIdBase | number` and its place: on the surface, or in its parent if it has or will
    /// get one. Until then it cannot be shown.
    void SetViewGeometry(int number, ViewBehaviour behaviour, const Rect& place);

    /// Later children lie above earlier ones: they are drawn last and asked first.
    void AddChild(Element& child);
    void RemoveChild(Element& child);
    void RemoveAllChildren();
    const std::vector<Element*>& Children() const { return children_; }

    /// Puts the view at the front and draws it; a view that is shown already is raised.
    virtual void Show();
    virtual void Hide();
    bool IsShown() const;
    /// Whether it is the front view.
    bool IsActive() const;

    /// Takes every left click inside the view, for the topmost child that wants it or else under the view's own id.
    bool OnLeftButton(EventRecord& event) override;
    /// These two are offered to the children, wherever the pointer is. A window overrides them to take the event.
    bool OnRightButton(EventRecord& event) override;
    bool OnKey(EventRecord& event) override;

    /// Gets the events that the view has taken, and those that tell it that it was drawn, activated or deactivated.
    virtual void Receive(EventRecord& /*event*/) {}
    /// Called 20 times a second while the view is shown and someone waits for events, even behind a modal view.
    virtual void OnTick(EventRecord& /*event*/) {}

    /// Draws the content, then the children.
    void Draw() override;
    /// The same, with the clip cut to `area` of the surface.
    void DrawInside(const Rect& area);
    virtual void DrawContent() {}

    /// Makes the view's corner the origin of drawing and of pointer readings, and clips to the view.
    void Select() const;

    /// The position on the surface of the top-level view that this is, or is in.
    Point Origin() const;
    /// Moves a top-level view, without drawing.
    void SetOrigin(Point origin) { origin_ = origin; }
    Rect ScreenRect() const override;

    const ViewBehaviour& Behaviour() const { return behaviour_; }
    void SetBehaviour(ViewBehaviour behaviour) { behaviour_ = behaviour; }

private:
    friend class Element;

    View* AsView() override { return this; }
    bool HasChild(const Element* child) const;
    bool OfferToChildren(bool (Element::*handler)(EventRecord&), EventRecord& event);
    void DrawChildren();
    Rect Clip() const;

    ViewBehaviour behaviour_;
    Point origin_;
    /// Set for the length of one drawing.
    std::optional<Rect> own_clip_;
    std::vector<Element*> children_;
};

/// Calls `Receive` with the view selected, and restores the drawing state.
void SendEventToView(View& view, EventRecord& event);

}  // namespace tessaral
