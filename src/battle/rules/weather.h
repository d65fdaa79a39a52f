// How weather and wind change from day to day.
#pragma once

#include "battle/state/battle_types.h"

namespace tessaral {

/// A value for tomorrow, drawn but not stored.
Weather RollWeather();
Wind RollWind();

/// Takes the value that was forecast, or draws one.
void ChangeWeather();
void ChangeWind();

struct Forecast {
    Weather weather;
    Wind wind;
};

/// Draws tomorrow's values now, unless that has been done, and keeps them for the morning.
Forecast FixTomorrowsWeather();

}  // namespace tessaral
