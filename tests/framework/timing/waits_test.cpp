/*
 * Measures the timed waits on the simulated clock, and checks that input can cut a wait short and
 * is consumed by doing so. Waits move in ticks of 50 ms, each worth three steps.
 */
#include "framework/timing/waits.h"

#include "framework/input/keys.h"
#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "framework/timing/clock.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

using namespace std::chrono_literals;
using WaitsTest = HeadlessTest;

TEST_F(WaitsTest, WaitsTakeTheirTime) {
    // Steps that do not fill a tick are carried over: 2 steps take no time, and 1 more completes
    // the tick and takes 50 ms.
    EXPECT_EQ(TimeOf([] { WaitSteps(2); }), 0ms);
    EXPECT_EQ(TimeOf([] { WaitSteps(1); }), 50ms);
    EXPECT_EQ(TimeOf([] { WaitSteps(60); }), 1s);
    EXPECT_EQ(TimeOf([] { EXPECT_FALSE(WaitMessageSpeed(3, 0)); }), 0ms);
    EXPECT_EQ(TimeOf([] { EXPECT_FALSE(WaitMessageSpeed(3, 5)); }), 6s);
    EXPECT_EQ(TimeOf([] { Delay60(4); }), 66ms);
}

TEST_F(WaitsTest, ATapOrAKeyEndsAPauseAndIsUsedUp) {
    input.After(1010ms, [this] { input.PostClick({1, 1}); });
    // The tap at 1010 ms is noticed at the next tick, 1050 ms.
    EXPECT_EQ(TimeOf([] { EXPECT_TRUE(WaitStepsOrInput(100)); }), 1050ms);
    EXPECT_FALSE(IsAnyButtonDown());

    input.After(1s, [this] { input.PostCharacter(' '); });
    EXPECT_TRUE(WaitStepsOrInput(100));
    EXPECT_FALSE(IsKeyWaiting());
}

TEST_F(WaitsTest, ALoopThatSpinsOnTheClockEndsOnTimeHoweverMuchItDoes) {
    for (const int work : {0, 100}) {
        const Ticks end = GetTicks() + 4;
        while (GetTicks() < end) {
            // Pumping messages may move the clock too, but must not carry it past the start of the
            // awaited tick.
            for (int i = 0; i < work; ++i) PumpMessage();
        }
        EXPECT_EQ(input.Now(), StartOfTick(end));
    }
}

}  // namespace
}  // namespace tessaral
