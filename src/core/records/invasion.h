// What an invasion hands over to the battle, and the figures of it that tables and scripts show. None of it is saved.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// The attacked city; while the player plans an invasion, its target.
CityId BattleCity();
/// The city's owner when the invasion began.
ForceId BattleDefender();
ForceId BattleAttacker();
void SetBattleCity(CityId city);
void SetBattleDefender(ForceId force);
void SetBattleAttacker(ForceId force);

/// The battle is being computed without display.
bool QuietBattle();
void SetQuietBattle(bool quiet);

/// The soldiers on both sides of the planned invasion, for the adviser's comment.
int InvasionAttackSoldiers();
int InvasionDefenceEstimate();
void SetInvasionFigures(int attack_soldiers, int defence_estimate);

}  // namespace tessaral
