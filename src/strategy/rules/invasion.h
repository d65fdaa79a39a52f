// An invasion from the attacker's departure until the battle is pending: both sides' allies, the defending army, and
// the days of arrival. To run one on the screen, see strategy/commands/invasion_screen.h.
#pragma once

#include "core/records/army.h"
#include "strategy/rules/invasion_presenter.h"

namespace tessaral {

/// Uses a command and sets StateFlag::kBattlePending. When the defender gives up the city, the winner is known already.
void ExecuteInvasion(const ArmyRecord& attackers, InvasionPresenter& presenter);

/// Whether the pending battle is to be shown: a player leads one of its sides, or wants to watch them all.
bool BattleHasHumanSide();

}  // namespace tessaral
