// The historical events in which somebody takes a crown.
#pragma once

namespace tessaral {

/// The three kingships, the five tiger generals, and the revolt in Liaodong.
void RunKingshipEvents();
/// Liu Bei, the Caos, Sun Quan and Yuan Shu may each become emperor.
void RunEnthronementEvents();
/// The throne is offered to whoever holds most of the land.
void RunLargestForceEvent();

}  // namespace tessaral
