// Waiting for time to pass, for the player, or for whichever comes first.
#pragma once

namespace tessaral {

/// 1/60 second on average: of every three steps two return at once and the third waits for the next tick.
void WaitStep();
/// No steps only pumps.
void WaitSteps(int steps);

void WaitButtonsReleased();
/// Waits for a press and its release.
void WaitForClick();
/// Empties the key queue; a button is still down afterwards.
void WaitForKeyOrButton();
/// A key, or a press and its release; empties the key queue.
void WaitForInput();

/// Whether a button is down or a key is queued. Empties the key queue and waits for the button's release, unless
/// both buttons are down, so that the caller can still see that.
bool WasInputPressed();

/// Waits `tenths` tenths of a second; true when a key or a click ended the wait early.
bool WaitStepsOrInput(int tenths);
/// A pause for reading, of 0.4 second × units × the player's message speed (0 to 5); true when input ended it.
bool WaitMessageSpeed(int units, int message_speed);

}  // namespace tessaral
