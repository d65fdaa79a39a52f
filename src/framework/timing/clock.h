// The game's clock: 20 ticks a second.
#pragma once

#include <cstdint>

#include "platform/events.h"

namespace tessaral {

using Ticks = std::uint32_t;

inline constexpr platform::Time kTickLength{50};

constexpr Ticks ToTicks(platform::Time time) { return static_cast<Ticks>(time / kTickLength); }
constexpr platform::Time StartOfTick(Ticks tick) { return tick * kTickLength; }

/// A poll of the message pump.
Ticks GetTicks();
/// The same without polling, for stamping an event.
Ticks PeekTicks();
void WaitUntilTick(Ticks tick, platform::WaitReason reason = platform::WaitReason::kPause);

/// Waits n/60 second exactly, whatever the ticks do; for palette fades.
void Delay60(int sixtieths);

}  // namespace tessaral
