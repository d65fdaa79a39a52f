// The game polls its devices instead of being called by the host. The pump makes that work inside a window: every
// poll handles one pending event, and a game that does nothing but poll is put to sleep until something happens.
// So any loop may spin on the keys, the buttons, the clock or a sound, at no cost to the machine.
#pragma once

#include <functional>

#include "framework/base/geometry.h"
#include "platform/events.h"

namespace tessaral {

/// Keeps the window alive during a computation. It is cheap, never sleeps, and runs neither the close callback nor a
/// menu command (those wait for the next poll), so it never throws and is safe in the middle of a change of records.
void PumpMessage();

/// Ends a pass of a loop that waits for the player: sleeps until he acts or the next tick comes.
void IdleUntilInput();

/// Handles everything that is pending, so that clicks made before now are forgotten. Keys still reach their queue.
void FlushInput();

/// Runs when the player asks to close the window, and is not entered again while it runs.
void SetCloseCallback(std::function<void()> callback);
/// As if the player had asked to close the window.
void PostCloseRequest();
void SetMenuCallback(std::function<void(int command)> callback);
/// Runs after every move of the pointer, to choose the cursor. It must not poll.
void SetPointerMoveCallback(std::function<void(Point position)> callback);

/// Forgets the callbacks and every pending event.
void ResetMessagePump();

// For the framework's own polls and waits.

/// What the caller is about to look at; from this the pump tells what a spinning loop is waiting for.
enum class Poll { kClock, kKeys, kButtons, kPlayback };

void PumpForPoll(Poll poll);
/// May return early; the caller loops.
void SleepUntil(platform::Time deadline, platform::WaitReason reason);

}  // namespace tessaral
