/*
 * Works out what a month of work adds to the values in the development table, and applies it.
 * Asking whether a city can be developed, estimating the gain and doing the work share the same
 * list of officers and the same gain formula, so they agree on who works and how much room is
 * left. The loyalty roll comes on top of that and scales the real gains, but not the estimate.
 */
#include "strategy/rules/development.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "framework/base/random.h"
#include "strategy/rules/tasks.h"

namespace tessaral {
namespace {

constexpr int kDevelopExperience = 250;
constexpr int kWillingLoyalty = 60;

OfficerList ListDevelopers(CityId city) { return ListCityOfficersForTask(city, {kDevelopVigour, Duty::kDomestic}); }

int GetRoomLeft(CityId city, const DevelopmentRow& row) {
    return SubFloorZero(GetCityAttributeMax(city, row.value), GetCityAttribute(city, row.value));
}

// Below 60 loyalty the month can only turn out bad or ordinary, from 60 up only good or ordinary.
// The chance of a good month is 1 percent at loyalty 60 and 6 percent at 100.
DevelopmentOutcome RollOutcome(CityId city) {
    const int loyalty = GetCityLoyalty(city);
    if (loyalty < kWillingLoyalty) {
        return ChancePercent((kMaxCityLoyalty - loyalty) / 5) ? DevelopmentOutcome::kBad
                                                              : DevelopmentOutcome::kOrdinary;
    }
    return ChancePercent((loyalty - 52) / 8) ? DevelopmentOutcome::kGood : DevelopmentOutcome::kOrdinary;
}

}  // namespace

bool CanDevelopCity(CityId city) {
    const auto has_room = [=](const DevelopmentRow& row) { return GetRoomLeft(city, row) > 0; };
    return std::any_of(kDevelopmentTable.begin(), kDevelopmentTable.end(), has_room) && !ListDevelopers(city).empty();
}

// Three officers of ability 80 sum to 240, and crowding of 2 * 100 / 10 = 20 percent leaves 192.
// At a value of 400 the resistance is 20 / 2 + 8 = 18 with slowing 1, for a gain of 10, but 58
// with slowing 5, for a gain of 3. The 8 keeps the divisor above zero when the value is 0.
int DevelopmentGain(CityId city, const DevelopmentRow& row, const OfficerList& officers) {
    int ability = 0;
    for (OfficerId officer : officers) ability += GetOfficerAttribute(officer, row.ability);
    const int count = static_cast<int>(officers.size());
    const int crowding = (count - 1) * kPercent / (count + 7);
    const int resistance = IntSqrt(GetCityAttribute(city, row.value)) * row.slowing / 2 + 8;
    return std::min(PercentOf(ability, kPercent - crowding) / resistance, GetRoomLeft(city, row));
}

int DevelopCityEstimate(CityId city) {
    const OfficerList officers = ListDevelopers(city);
    RollOutcome(city);
    int total = 0;
    for (const DevelopmentRow& row : kDevelopmentTable) total += DevelopmentGain(city, row, officers);
    return total;
}

DevelopmentOutcome DevelopCityApply(ForceId force, CityId city) {
    // Listed once, before the work costs them vigour: a list made afterwards could leave out men
    // who have just worked, and their ability would be missing from the gains.
    const OfficerList officers = ListDevelopers(city);
    for (OfficerId officer : officers) OfficerPerformTask(officer, kDevelopVigour, kDevelopExperience);
    SubForceGold(force, kDevelopGold);

    const DevelopmentOutcome outcome = RollOutcome(city);
    for (const DevelopmentRow& row : kDevelopmentTable) {
        int gain = DevelopmentGain(city, row, officers);
        if (outcome == DevelopmentOutcome::kGood) gain *= 3;
        if (outcome == DevelopmentOutcome::kBad) gain /= 2;
        AddCityAttribute(city, row.value, gain);
    }
    return outcome;
}

}  // namespace tessaral
