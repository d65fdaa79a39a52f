// What the view manager tells views and controls.
#pragma once

#include <cstdint>

#include "framework/base/geometry.h"

namespace tessaral {

enum class EventType { kNone, kLeftButton, kRightButton, kKey, kDrawn, kActivated, kDeactivated, kTick };

inline constexpr int kNoEventId = -1;

struct EventRecord {
    EventType type = EventType::kNone;
    /// Button events: the id of the control or view that took the click. Key events: the key code.
    int id = kNoEventId;
    /// In twentieths of a second.
    std::uint32_t time = 0;
    /// The pointer, relative to the view that the event is offered to.
    Point point;
    /// The pointer on the surface, when the event was made.
    Point screen_point;
};

}  // namespace tessaral
