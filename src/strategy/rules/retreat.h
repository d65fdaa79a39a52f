// The defender's choice to give up a city without a battle: his officers flee or are taken, and he may lead the people
// away or burn what he leaves.
#pragma once

#include "strategy/rules/invasion_presenter.h"

namespace tessaral {

/// Once the attackers have been sent. True when BattleCity has been abandoned, with all that follows from it.
bool DecideDefenderRetreat(InvasionPresenter& presenter);

}  // namespace tessaral
