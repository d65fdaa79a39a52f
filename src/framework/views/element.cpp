/*
 * Gives elements their default click handling, their removal from the parent, and their place on
 * the surface, found by asking up the chain of parents.
 */
#include "framework/views/element.h"

#include <vector>

#include "framework/views/view.h"

namespace tessaral {

Element::~Element() {
    if (parent_ != nullptr) std::erase(parent_->children_, this);
}

bool Element::OnLeftButton(EventRecord& event) {
    if (!Contains(event.point)) return false;
    event.id = id_;
    return true;
}

Rect Element::ScreenRect() const {
    return parent_ != nullptr ? RectAtOrigin(rect_, parent_->ScreenRect().Position()) : rect_;
}

}  // namespace tessaral
