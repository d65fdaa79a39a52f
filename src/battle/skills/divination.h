// Divination: the caster draws one of eleven omens, not all of them good.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

enum class Omen {
    kForecast,
    kEnemyCalledHome,
    kMoraleSwing,
    kFortuneSwing,
    kFireFromHeaven,
    kFlood,
    kSickness,
    kInsight,
    kRenewal,
    kThunderbolt,
    kCastlesBurn,
};
constexpr int kOmenCount = 11;

bool CanUseDivination(OfficerId caster);
bool UseDivination(OfficerId caster);

/// The computer does not waste a divination on fire in the rain.
Omen DrawOmen(OfficerId caster);

/// An omen that cannot apply becomes the forecast.
void Divine(OfficerId caster, Omen omen);

/// Fixes tomorrow's weather and wind, and tells them.
void ForecastWeather(OfficerId caster);

}  // namespace tessaral
