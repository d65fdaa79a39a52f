// What follows when one force holds all the cities.
#pragma once

namespace tessaral {

/// A player's victory ends the program with the closing movie; the computer's leads back to the opening.
void PlayEnding();

}  // namespace tessaral
