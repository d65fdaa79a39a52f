// What happens to the whole field each morning and each evening.
#pragma once

namespace tessaral {

/// Weather, wind, fire, reinforcements, hunger, and a fresh day for every unit.
void StartBattleDay();

/// Provisions are eaten, the besieged city suffers, and units recover.
void EndBattleDay();

void LoseMoraleWithoutFood();
/// Gives every arrived unit its move points, some stamina and its action; the disheartened lose deserters.
void ResetUnitsForDay();

}  // namespace tessaral
