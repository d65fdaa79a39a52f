/*
 * Reads the host's clock as ticks and sleeps until a given time, pumping messages before each
 * reading except in PeekTicks.
 */
#include "framework/timing/clock.h"

#include "framework/input/message_pump.h"
#include "platform/host.h"

namespace tessaral {
namespace {

platform::Time PollClock() {
    PumpForPoll(Poll::kClock);
    return platform::GetHost().GetEvents().Now();
}

void WaitUntil(platform::Time end, platform::WaitReason reason) {
    while (PollClock() < end) SleepUntil(end, reason);
}

}  // namespace

Ticks GetTicks() { return ToTicks(PollClock()); }

Ticks PeekTicks() { return ToTicks(platform::GetHost().GetEvents().Now()); }

void WaitUntilTick(Ticks tick, platform::WaitReason reason) { WaitUntil(StartOfTick(tick), reason); }

// Counts from the present moment, not from the start of a tick: 60 gives 60 x 50 / 3 = 1000, one
// second.
void Delay60(int sixtieths) {
    constexpr int kSixtiethsPerTick = 3;
    WaitUntil(PollClock() + sixtieths * kTickLength / kSixtiethsPerTick, platform::WaitReason::kPause);
}

}  // namespace tessaral
