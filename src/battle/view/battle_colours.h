// The palette of the battle screen, and what spells and storms do to it.
#pragma once

namespace tessaral {

/// Fades to the colours of the battle city in the current season.
void ApplyBattleColours();
/// Fades the ground to half its brightness; units and windows keep theirs.
void DarkenBattleColours();
/// Five flashes of the whole screen, from yellow to white.
void FlashBattleColours();

}  // namespace tessaral
