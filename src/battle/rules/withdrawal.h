// Leaving the field for a city, escaping from the battle city, and the flight of the losing camp.
#pragma once

#include "battle/state/battle_state.h"

namespace tessaral {

/// Where an officer of the battle city could go: its unowned neighbours, and those cities of his force that he can
/// reach. In city order.
CityList ListRetreatCities(OfficerId officer);
/// An officer from another city goes home; one of the battle city has his retreat cities.
CityList ListWithdrawalCities(OfficerId officer);

/// The enemy who catches the withdrawing unit; none when it gets away.
OfficerId FindCaptor(OfficerId officer);

/// Withdraws, unless the unit is caught. True when that ended the battle.
bool RetreatUnitToCity(OfficerId officer, CityId city);
/// Withdraws unhindered. A ruler who leaves gives up the battle.
void LeaveFieldToCity(OfficerId officer, CityId city);
/// Chooses the destination, the player where he has a choice, and withdraws. True when that ended the battle.
bool WithdrawUnit(OfficerId officer);

/// Tells a player that his officer has nowhere to go.
void ReportNoWithdrawalCity(OfficerId officer);

/// The officers who serve in the battle city and have no unit.
OfficerList ListWaitingOfficers();
/// A waiting officer escapes or is captured. True for a ruler, with whom the battle is lost either way.
bool TryEscapeFromBattleCity(OfficerId officer, CityId city);
/// The player sends waiting officers away one by one. True when that ended the battle.
bool WithdrawWaitingOfficers();

/// After the battle every unit of the camp flees or is captured, and so does every officer waiting in a lost city.
void WithdrawLosingCamp(Camp camp);

}  // namespace tessaral
