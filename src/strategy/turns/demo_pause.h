// The way back into a game that the computer plays against itself.
#pragma once

namespace tessaral {

/// While no force is a player's and both buttons are held, lets the watcher take over forces, watch on, or leave.
void OfferDemoPauseMenu();

}  // namespace tessaral
