/*
 * Paces the game and waits for the player by polling in loops that keep the message pump running.
 * The timed waits are built on TakeStep, whose phase they share, so mixed calls keep one rhythm.
 * The others idle until the buttons or the key queue are in the state they want.
 */
#include "framework/timing/waits.h"

#include "framework/base/run_state.h"
#include "framework/input/keys.h"
#include "framework/input/message_pump.h"
#include "framework/input/pointer.h"
#include "framework/timing/clock.h"

namespace tessaral {
namespace {

using platform::WaitReason;

constexpr int kStepsPerTick = 3;
// Six steps take two ticks of 1/20 second.
constexpr int kStepsPerTenth = 6;
constexpr int kTenthsPerMessageUnit = 4;

RunState<int> step_phase{0};

void TakeStep(WaitReason reason) {
    const Ticks now = GetTicks();
    *step_phase = (*step_phase + 1) % kStepsPerTick;
    if (*step_phase == 0) WaitUntilTick(now + 1, reason);
}

}  // namespace

void WaitStep() { TakeStep(WaitReason::kPause); }

void WaitSteps(int steps) {
    PumpMessage();
    for (int step = 0; step < steps; ++step) WaitStep();
}

void WaitButtonsReleased() {
    while (IsAnyButtonDown()) IdleUntilInput();
}

void WaitForClick() {
    while (!IsAnyButtonDown()) IdleUntilInput();
    WaitButtonsReleased();
}

void WaitForKeyOrButton() {
    while (!IsKeyWaiting() && !IsAnyButtonDown()) IdleUntilInput();
    FlushKeys();
}

void WaitForInput() {
    WaitForKeyOrButton();
    WaitButtonsReleased();
    // Drops keys typed while the button was held.
    FlushKeys();
}

bool WasInputPressed() {
    const bool clicked = IsAnyButtonDown();
    while (clicked && IsAnyButtonDown() && !AreBothButtonsDown()) IdleUntilInput();
    // Tested after the release, so that keys typed during the hold are dropped too.
    const bool typed = IsKeyWaiting();
    if (typed) FlushKeys();
    return clicked || typed;
}

bool WaitStepsOrInput(int tenths) {
    for (int step = 0; step < tenths * kStepsPerTenth; ++step) {
        TakeStep(WaitReason::kSkippablePause);
        if (WasInputPressed()) return true;
    }
    return false;
}

// One unit at speed 5 gives 20 tenths, or 2 seconds. Speed 0 returns false at once, without
// polling.
bool WaitMessageSpeed(int units, int message_speed) {
    return WaitStepsOrInput(units * message_speed * kTenthsPerMessageUnit);
}

}  // namespace tessaral
