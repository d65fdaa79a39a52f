// Turns the polled mouse buttons, keys and clock into events, and routes them through the shown views from the front.
// Events exist only while someone waits for one; handlers run inside that wait, and may wait in their turn.
#pragma once

#include <optional>

#include "framework/views/event.h"

namespace tessaral {

/// Polls until an event has been delivered, and returns it. A tick counts, so this takes 1/20 second at the most.
/// The drawing state is left as it was.
EventRecord WaitEvent();

/// One look at the buttons, the keys and the clock, in this order. A held button makes an event at every poll.
std::optional<EventRecord> PollEvent();

/// While on, as it is from the start, every poll draws one random number, so that the player's timing stirs the game.
void SetEventRandomFlag(bool on);

}  // namespace tessaral
