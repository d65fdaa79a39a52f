// When a battle is over, and how that is told.
#pragma once

namespace tessaral {

/// Applies the end rules. True when there is a winner.
bool CheckBattleEnd();

/// The closing message, which a quick battle shows too.
void ShowBattleResult();

}  // namespace tessaral
