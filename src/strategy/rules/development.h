// A month's work of a city's domestic officers on its fields, dykes, markets and walls.
#pragma once

#include <array>

#include "core/records/city_record.h"
#include "core/records/ids.h"
#include "core/records/officer.h"

namespace tessaral {

constexpr int kDevelopVigour = 30;
/// For each city.
constexpr int kDevelopGold = 100;

struct DevelopmentRow {
    CityAttribute value;
    OfficerAttribute ability;
    int slowing;  ///< How much harder a high value is to raise.
};

inline constexpr std::array<DevelopmentRow, 4> kDevelopmentTable{{
    {CityAttribute::kDevelopment, OfficerAttribute::kPolitics, 1},
    {CityAttribute::kFloodControl, OfficerAttribute::kIntelligence, 5},
    {CityAttribute::kCommerce, OfficerAttribute::kCharm, 1},
    {CityAttribute::kDefence, OfficerAttribute::kWar, 1},
}};

/// Loyal people may treble the gains, and sullen ones halve them.
enum class DevelopmentOutcome { kOrdinary, kBad, kGood };

/// Something is left to improve, and somebody to do it.
bool CanDevelopCity(CityId city);
int DevelopmentGain(CityId city, const DevelopmentRow& row, const OfficerList& officers);

/// The sum of an ordinary month's gains. Draws a random number, as the work itself does.
int DevelopCityEstimate(CityId city);
/// All rested domestic officers work, and the force pays. Uses no command.
DevelopmentOutcome DevelopCityApply(ForceId force, CityId city);

}  // namespace tessaral
