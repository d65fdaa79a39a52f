// What the host tells the program, and the clock by which the program waits for it.
#pragma once

#include <chrono>
#include <deque>

#include "platform/geometry.h"

namespace tessaral::platform {

/// A span of time, or a moment counted from the host's start.
using Time = std::chrono::milliseconds;

enum class Button { kLeft, kRight };

/// The keys that type no character.
// clang-format off
enum class Key {
    kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10,
    kPageUp, kPageDown, kEnd, kHome, kLeft, kUp, kRight, kDown, kInsert, kDelete,
};
// clang-format on

struct Event {
    enum class Type {
        kPointerMove,
        kButtonDown,
        kButtonUp,
        kKey,
        kCharacter,
        kMenuCommand,
        kCloseRequest,
        kMusicEnded,
    };

    Type type = Type::kPointerMove;
    /// Pointer and button events: the place in the client area, or beyond it.
    Point position;
    Button button = Button::kLeft;
    Key key = Key::kF1;
    /// ASCII, with Enter, Escape, Backspace and Tab as their control codes.
    char character = 0;
    int command = 0;
};

/// Why the program has nothing to do. A player needs no telling, but a program that plays in his place does.
enum class WaitReason {
    kPause,           ///< Time must pass; input is not looked at.
    kSkippablePause,  ///< Time must pass, unless a key or a click cuts it short.
    kInput,           ///< Nothing goes on until the player acts.
};

class EventSource {
public:
    virtual ~EventSource() = default;

    virtual Time Now() const = 0;
    /// Keeps the window alive and appends what has happened to `queue`. Never waits, and costs next to nothing.
    virtual void Collect(std::deque<Event>& queue) = 0;
    /// Sleeps until there is something to collect, at the longest until `deadline`.
    virtual void Wait(Time deadline, WaitReason reason) = 0;
};

}  // namespace tessaral::platform
