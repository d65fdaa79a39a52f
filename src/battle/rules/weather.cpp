/*
 * Moves weather and wind on by one day. Each new value depends on today's: the weather through a
 * table for the city's climate, the wind by turning a little from its present direction. A
 * forecast draws tomorrow's values early and stores them in the battle state, where the change of
 * day uses them up.
 */
#include "battle/rules/weather.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "battle/state/battle_state.h"
#include "core/records/geography.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kTenths = 10;

/// For each of today's weathers, tomorrow's chances in tenths, added up from clear to heavy rain.
using Climate = std::array<std::array<int, kWeatherCount>, kWeatherCount>;

// In the first row, 8 then 10 means eight tenths clear and two tenths the next weather. A repeated
// total gives its weather no chance.
constexpr Climate kDryClimate{{{8, 10, 10, 10}, {5, 9, 10, 10}, {4, 9, 10, 10}, {8, 10, 10, 10}}};
constexpr Climate kJungleClimate{{{4, 8, 10, 10}, {2, 6, 9, 10}, {0, 2, 8, 10}, {0, 0, 3, 10}}};
constexpr Climate kTemperateClimate{{{5, 9, 10, 10}, {3, 7, 9, 10}, {1, 4, 8, 10}, {0, 2, 7, 10}}};

/// Eighths of a turn, one entry for each tenth of a chance; in the last tenth the wind drops.
constexpr std::array kWindTurns{-2, -1, -1, 0, 0, 0, 1, 1, 2};
constexpr int kWindDirections = kWindCount - 1;

const Climate& GetClimate(CityId city) {
    if (IsDryCity(city)) return kDryClimate;
    return IsNanmanCity(city) ? kJungleClimate : kTemperateClimate;
}

}  // namespace

Weather RollWeather() {
    const auto& chances = GetClimate(BattleCity())[ToNumber(GetWeather())];
    // Finds the first total above the roll: in 3, 7, 9, 10 a roll of 7 gives index 2. Each row
    // must end in 10, above the highest roll, or the search could run off its end.
    return static_cast<Weather>(std::upper_bound(chances.begin(), chances.end(), RandomBelow(kTenths)) -
                                chances.begin());
}

Wind RollWind() {
    // From calm, every direction and calm itself are equally likely.
    if (GetWind() == Wind::kCalm) return static_cast<Wind>(RandomBelow(kWindCount));
    const std::size_t roll = RandomBelow(kTenths);
    if (roll >= kWindTurns.size()) return Wind::kCalm;
    // Directions are numbered from 1, after calm. Adding a full circle keeps the remainder from
    // going negative: direction 1 turned by -2 gives 6, then 7.
    return static_cast<Wind>((ToNumber(GetWind()) - 1 + kWindTurns[roll] + kWindDirections) % kWindDirections + 1);
}

void ChangeWeather() {
    // The exchange empties the forecast, so it serves for one day only.
    const std::optional<Weather> forecast = std::exchange(Battle().next_weather, std::nullopt);
    SetWeather(forecast ? *forecast : RollWeather());
}

void ChangeWind() {
    const std::optional<Wind> forecast = std::exchange(Battle().next_wind, std::nullopt);
    SetWind(forecast ? *forecast : RollWind());
}

Forecast FixTomorrowsWeather() {
    BattleState& battle = Battle();
    // Only a missing value is drawn, so asking again on the same day gives the same forecast.
    if (!battle.next_weather) battle.next_weather = RollWeather();
    if (!battle.next_wind) battle.next_wind = RollWind();
    return {*battle.next_weather, *battle.next_wind};
}

}  // namespace tessaral
