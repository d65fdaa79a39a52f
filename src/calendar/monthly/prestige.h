// What a force's prestige earns it, or costs it, every month.
#pragma once

namespace tessaral {

/// From 3 commands to 10.
void SetMonthlyActions();
/// A great name binds its officers; a poor one loses them, and a player's people too.
void ApplyReputationToLoyalty();

}  // namespace tessaral
