// Skills that work on the sky and on fire: pray for rain, change weather and extinguish.
#pragma once

#include "battle/state/battle_state.h"

namespace tessaral {

bool CanUsePrayForRain(OfficerId caster);
bool UsePrayForRain(OfficerId caster);
void PrayForRain(OfficerId caster);

bool CanUseChangeWeather(OfficerId caster);
bool UseChangeWeather(OfficerId caster);
void ApplyWeatherChange(OfficerId caster, Weather weather);

bool CanUseExtinguish(OfficerId caster);
bool UseExtinguish(OfficerId caster);
void ExtinguishFires(OfficerId caster);

}  // namespace tessaral
