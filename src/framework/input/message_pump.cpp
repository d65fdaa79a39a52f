/*
 * Moves host events into the pending queue and hands them out one per poll, to the key queue, the
 * pointer state, the music or the callbacks. The spin detector judges from the polls whether the
 * game is merely waiting, and SleepUntil then gives up the time. The click latch can hold the
 * front event back, and with it everything behind, so events keep their order. FlushInput alone
 * ignores the latch.
 */
#include "framework/input/message_pump.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "framework/base/run_state.h"
#include "framework/input/click_latch.h"
#include "framework/input/keys.h"
#include "framework/input/pointer.h"
#include "framework/input/spin_detector.h"
#include "framework/sound/music.h"
#include "framework/timing/clock.h"
#include "platform/host.h"

namespace tessaral {
namespace {

using platform::Event;
using platform::Time;
using platform::WaitReason;

struct Pump {
    std::deque<Event> pending;
    ClickLatch latch;
    SpinDetector spin;
    /// The game gets one more look round before it sleeps if either an event or a tick has come since it last did.
    bool handled_since_sleep = false;
    // The tick in which the last SleepUntil ended; a different one at the next idle means a tick
    // has passed while the game was working.
    Ticks tick_after_sleep = 0;

    std::function<void()> on_close;
    // Keeps a poll inside the callback from entering it again. If the callback throws, this stays
    // set until ResetMessagePump.
    bool is_closing = false;
    std::function<void(int)> on_menu;
    std::function<void(Point)> on_pointer_move;
};

RunState<Pump> pump;

platform::EventSource& Events() { return platform::GetHost().GetEvents(); }

// These two wait in the queue during PumpMessage, and are dropped if they come up while an
// exception is unwinding.
bool RunsShellCode(const Event& event) {
    return event.type == Event::Type::kCloseRequest || event.type == Event::Type::kMenuCommand;
}

void HandleCloseRequest() {
    if (!pump->on_close || pump->is_closing) return;
    pump->is_closing = true;
    // A copy, since the callback may replace itself.
    std::function<void()>(pump->on_close)();
    pump->is_closing = false;
}

// The position is stored with the button, so that a click is read where it happened even if no
// move came before it.
void HandleButton(const Event& event) {
    pump->latch.Hold(event.button, Events().Now());
    StorePointerPosition({event.position.x, event.position.y});
    StoreButton(event.button, event.type == Event::Type::kButtonDown);
}

void HandlePointerMove(Point position) {
    StorePointerPosition(position);
    if (pump->on_pointer_move) pump->on_pointer_move(position);
}

/// Of a run of pointer moves only the last matters.
Event TakeEvent() {
    // The queue must not be empty. From move A, move B, press, move C this returns B and leaves
    // the press and C, since moves on either side of a click both count.
    Event event;
    do {
        event = pump->pending.front();
        pump->pending.pop_front();
    } while (event.type == Event::Type::kPointerMove && !pump->pending.empty() &&
             pump->pending.front().type == Event::Type::kPointerMove);
    return event;
}

void HandleNextEvent() {
    const Event event = TakeEvent();
    pump->handled_since_sleep = true;
    // The shell may throw the exit, which must not happen in a destructor that is already unwinding.
    if (RunsShellCode(event) && std::uncaught_exceptions() > 0) return;

    switch (event.type) {
        case Event::Type::kPointerMove: HandlePointerMove({event.position.x, event.position.y}); break;
        case Event::Type::kButtonDown:
        case Event::Type::kButtonUp: HandleButton(event); break;
        case Event::Type::kKey: QueueKey(ToKeyCode(event.key)); break;
        // The cast keeps the character in the low byte; the high byte belongs to scan codes.
        case Event::Type::kCharacter: QueueKey(static_cast<unsigned char>(event.character)); break;
        case Event::Type::kMusicEnded: OnMusicEnded(); break;
        case Event::Type::kCloseRequest: HandleCloseRequest(); break;
        case Event::Type::kMenuCommand:
            if (pump->on_menu) pump->on_menu(event.command);
            break;
    }
}

bool IsNextEventDue() {
    return !pump->pending.empty() && !pump->latch.HoldsBack(pump->pending.front(), Events().Now());
}

// If the last sleep ended in tick 40 and the game idles again in 41, SleepUntil returns at once so
// that the game can act on tick 41. Idling again within 41 waits for the start of 42, unless an
// event was handled.
void SleepUntilNextTick(WaitReason reason) {
    const Ticks tick = ToTicks(Events().Now());
    if (tick != pump->tick_after_sleep) pump->handled_since_sleep = true;
    SleepUntil(StartOfTick(tick + 1), reason);
}

}  // namespace

void PumpMessage() {
    pump->spin.NoteWork();
    Events().Collect(pump->pending);
    // A close request or menu command at the front also keeps back the events behind it until the
    // next poll.
    if (IsNextEventDue() && !RunsShellCode(pump->pending.front())) HandleNextEvent();
}

void PumpForPoll(Poll poll) {
    switch (pump->spin.NotePoll(poll)) {
        case SpinDetector::Verdict::kRunning: break;
        case SpinDetector::Verdict::kSpinning: SleepUntilNextTick(pump->spin.Reason()); break;
        case SpinDetector::Verdict::kSpinningAtWork: SleepUntil(Events().Now(), pump->spin.Reason()); break;
    }
    Events().Collect(pump->pending);
    if (IsNextEventDue()) HandleNextEvent();
    // This has to follow the event: a button change handled just now restarts the latch, which
    // would wipe out a reading noted earlier, although the caller sees the new state.
    if (poll == Poll::kButtons) pump->latch.NoteButtonsRead(Events().Now());
}

void SleepUntil(Time deadline, WaitReason reason) {
    pump->spin.Restart();
    // Both notes are taken on every call, even when no wait follows, because asking also resets
    // them.
    const bool is_watching_buttons = pump->latch.NoteIdle();
    const bool has_news = std::exchange(pump->handled_since_sleep, false);

    if (pump->pending.empty()) {
        if (!has_news) Events().Wait(deadline, reason);
    } else if (!has_news && !is_watching_buttons && !IsNextEventDue()) {
        // A held event is waiting, so the sleep may not outlast the latch: with a deadline of 500
        // and an expiry of 470 it ends by 470. While the game is reading the buttons there is no
        // wait, and the latch settles after a few idles.
        Events().Wait(std::min(deadline, pump->latch.Expiry()), WaitReason::kPause);
    }
    pump->tick_after_sleep = ToTicks(Events().Now());
}

void IdleUntilInput() { SleepUntilNextTick(WaitReason::kInput); }

void FlushInput() {
    Events().Collect(pump->pending);
    while (!pump->pending.empty()) HandleNextEvent();
}

void SetCloseCallback(std::function<void()> callback) { pump->on_close = std::move(callback); }

// Only queued here; the callback runs when a later poll or flush reaches it.
void PostCloseRequest() { pump->pending.push_back({.type = Event::Type::kCloseRequest}); }

void SetMenuCallback(std::function<void(int)> callback) { pump->on_menu = std::move(callback); }

void SetPointerMoveCallback(std::function<void(Point)> callback) { pump->on_pointer_move = std::move(callback); }

void ResetMessagePump() { *pump = {}; }

}  // namespace tessaral
