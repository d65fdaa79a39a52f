// A battle that no player fights or watches, computed without the battle screen.
#pragma once

namespace tessaral {

/// Fights the pending battle to its end. The caller sets `SetQuietBattle` before, and settles the battle after.
void RunQuickBattle();

}  // namespace tessaral
