/*
 * Polls the buttons, the keys and the clock, and lets the shown views handle what turns up.
 * PollEvent stops at the first source that yields an event, so a held button that a view takes
 * keeps keys and ticks waiting. Clicks and keys go through Route to one view at most, while a tick
 * goes to every shown view. WaitEvent repeats the poll, idling in between, and restores the
 * drawing state that selecting views changes.
 */
#include "framework/views/event_loop.h"

#include <vector>

#include "framework/base/random.h"
#include "framework/base/run_state.h"
#include "framework/graphics/draw_state.h"
#include "framework/input/keys.h"
#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "framework/timing/clock.h"
#include "framework/views/view_list.h"

namespace tessaral {
namespace {

RunState<bool> polls_draw_random_number{true};
RunState<std::optional<Ticks>> last_tick;

/// Selects the shown views from the front until `visit` returns true. A handler may show, hide or destroy any view.
template <typename Visit>
void VisitViews(EventRecord& event, Visit visit) {
    // Walks a copy, since a handler may change the list. The check for being shown comes before
    // the pointer is used, because an earlier handler may have destroyed that view.
    for (View* view : std::vector(GetShownViews())) {
        if (!IsViewShown(view)) continue;
        view->Select();
        // Worked out after Select and anew for each view, so that the point is relative to the
        // view being asked.
        event.point = event.screen_point - GetPointerOrigin();
        if (visit(*view)) return;
    }
}

/// Delivers the event to the first view that `takes` it, unless a modal view comes first.
template <typename Takes>
std::optional<EventRecord> Route(EventRecord event, Takes takes) {
    bool taken = false;
    VisitViews(event, [&](View& view) {
        // Read before `takes`, so that what the handler does to the view cannot change whether the
        // search ends here.
        const bool modal = view.Behaviour().modal;
        taken = takes(view, event);
        if (taken) SendEventToView(view, event);
        return taken || modal;
    });
    return taken ? std::optional(event) : std::nullopt;
}

// Each view is offered the left button before the right, and the view behind it is asked only if
// it refuses both.
std::optional<EventRecord> PollButtons(const PointerState& pointer) {
    if (!pointer.left && !pointer.right) return std::nullopt;
    return Route({.time = PeekTicks(), .screen_point = pointer.position}, [&pointer](View& view, EventRecord& event) {
        event.type = EventType::kLeftButton;
        if (pointer.left && view.OnLeftButton(event)) return true;
        event.type = EventType::kRightButton;
        return pointer.right && view.OnRightButton(event);
    });
}

std::optional<EventRecord> PollKeys(Point pointer) {
    const KeyCode key = ReadKeyNoWait();
    if (key == kNoKey) return std::nullopt;
    return Route({.type = EventType::kKey, .id = key, .time = PeekTicks(), .screen_point = pointer},
                 [](View& view, EventRecord& event) { return view.OnKey(event); });
}

// The tick is stored before the views see it, so a handler that polls in its turn does not get it
// again. Ticks that passed since the last poll make a single event. A modal view does not hold
// ticks back from the views behind it.
std::optional<EventRecord> PollClock(Point pointer) {
    const Ticks now = GetTicks();
    if (*last_tick == now) return std::nullopt;
    *last_tick = now;
    EventRecord event{.type = EventType::kTick, .time = now, .screen_point = pointer};
    VisitViews(event, [&event](View& view) {
        view.OnTick(event);
        return false;
    });
    return event;
}

}  // namespace

EventRecord WaitEvent() {
    const SavedDrawState saved;
    for (;;) {
        if (const std::optional<EventRecord> event = PollEvent()) return *event;
        IdleUntilInput();
    }
}

std::optional<EventRecord> PollEvent() {
    if (*polls_draw_random_number) NextRandom();
    const PointerState pointer = ReadMouse();
    if (auto event = PollButtons(pointer)) return event;
    if (auto event = PollKeys(pointer.position)) return event;
    return PollClock(pointer.position);
}

void SetEventRandomFlag(bool on) { *polls_draw_random_number = on; }

}  // namespace tessaral
