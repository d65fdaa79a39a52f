// The queue of typed keys.
#pragma once

#include <cstdint>

#include "platform/events.h"

namespace tessaral {

/// A character in the low byte, or for a key without one its scan code in the high byte.
using KeyCode = std::uint16_t;

inline constexpr KeyCode kNoKey = 0;
inline constexpr KeyCode kKeyBackspace = 8;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyEscape = 27;
/// F2 to F10 follow it one by one.
inline constexpr KeyCode kKeyF1 = 0x3B00;
inline constexpr KeyCode kKeyHome = 0x4700;
inline constexpr KeyCode kKeyUp = 0x4800;
inline constexpr KeyCode kKeyPageUp = 0x4900;
inline constexpr KeyCode kKeyLeft = 0x4B00;
inline constexpr KeyCode kKeyRight = 0x4D00;
inline constexpr KeyCode kKeyEnd = 0x4F00;
inline constexpr KeyCode kKeyDown = 0x5000;
inline constexpr KeyCode kKeyPageDown = 0x5100;
inline constexpr KeyCode kKeyInsert = 0x5200;
inline constexpr KeyCode kKeyDelete = 0x5300;

KeyCode ToKeyCode(platform::Key key);

bool IsKeyWaiting();
/// Waits for a key if none is queued.
KeyCode TakeKey();
/// kNoKey when none is queued.
KeyCode ReadKeyNoWait();
/// Takes keys until none is left.
void FlushKeys();

/// The queue holds 16 keys; a further one is dropped.
void QueueKey(KeyCode key);
/// Empties the queue without polling.
void ClearKeyQueue();

}  // namespace tessaral
