/*
 * Keeps typed keys in a first-in, first-out queue between the message pump, which adds them, and
 * the game, which takes them. Looking for a key goes through IsKeyWaiting, which polls the pump
 * first, so even a mere check can sleep or run callbacks.
 */
#include "framework/input/keys.h"

#include <deque>

#include "framework/base/run_state.h"
#include "framework/input/message_pump.h"

namespace tessaral {
namespace {

constexpr std::size_t kQueueCapacity = 16;

RunState<std::deque<KeyCode>> queued_keys;

// The queue must not be empty; callers ask IsKeyWaiting first.
KeyCode PopKey() {
    const KeyCode key = queued_keys->front();
    queued_keys->pop_front();
    return key;
}

}  // namespace

KeyCode ToKeyCode(platform::Key key) {
    using platform::Key;
    switch (key) {
        case Key::kPageUp: return kKeyPageUp;
        case Key::kPageDown: return kKeyPageDown;
        case Key::kEnd: return kKeyEnd;
        case Key::kHome: return kKeyHome;
        case Key::kLeft: return kKeyLeft;
        case Key::kUp: return kKeyUp;
        case Key::kRight: return kKeyRight;
        case Key::kDown: return kKeyDown;
        case Key::kInsert: return kKeyInsert;
        case Key::kDelete: return kKeyDelete;
        default: return kKeyF1 + static_cast<int>(key) - static_cast<int>(Key::kF1);
    }
}

bool IsKeyWaiting() {
    PumpForPoll(Poll::kKeys);
    return !queued_keys->empty();
}

KeyCode TakeKey() {
    while (!IsKeyWaiting()) IdleUntilInput();
    return PopKey();
}

KeyCode ReadKeyNoWait() { return IsKeyWaiting() ? PopKey() : kNoKey; }

// Every pass polls again, so keys that the pump delivers meanwhile are thrown away as well.
void FlushKeys() {
    while (IsKeyWaiting()) PopKey();
}

void QueueKey(KeyCode key) {
    if (queued_keys->size() < kQueueCapacity) queued_keys->push_back(key);
}

// Key events still pending in the pump are untouched and can be queued by a later poll.
void ClearKeyQueue() { queued_keys->clear(); }

}  // namespace tessaral
