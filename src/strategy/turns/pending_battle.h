// Fighting the battle that an invasion has prepared, within the invader's turn.
#pragma once

namespace tessaral {

enum class BattleShowing { kShown, kQuick };

/// Fights it, unless the defender has retreated, and settles it. Afterwards none is pending.
void FightPendingBattle(BattleShowing showing);

/// Since the program started, those without a fight included.
int CountBattlesFought();

}  // namespace tessaral
