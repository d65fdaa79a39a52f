/*
 * Turns a city's commerce and fields into gold and provisions for the officer's force, then
 * charges the city, the officer and the force's reputation. Both yields grow with the square root
 * of the population and with the officer's war, which counts as at least 50. PlunderCity does not
 * test vigour or the levied mark again, so CanPlunderCity has to be asked first.
 */
#include "strategy/rules/plunder.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "framework/base/random.h"
#include "strategy/rules/tasks.h"

namespace tessaral {
namespace {

constexpr int kPlunderExperience = 250;
/// Markets or fields below this have nothing to take.
constexpr int kWorthPlundering = 100;
constexpr int kLeastPlunderWar = 50;

// An eighth of the value and up to 29 more, so 400 loses 50 to 79.
int RollDamage(int value) { return value / 8 + RandomBelow(30); }

}  // namespace

bool CanPlunderCity(CityId city) {
    return HasOfficerForTask(city, {kPlunderVigour, Duty::kMilitary}) && !HasCityLevied(city) &&
           std::max(GetCityDevelopment(city), GetCityCommerce(city)) >= kWorthPlundering;
}

Plunder PlunderCity(CityId city, OfficerId officer) {
    const int thoroughness = std::max(GetOfficerWar(officer), kLeastPlunderWar);
    const int size = IntSqrt(GetCityPopulation(city));
    Plunder taken;
    if (const int commerce = GetCityCommerce(city); commerce >= kWorthPlundering) {
        // With commerce 300, a population of 90000 (size 300) and war 80, this is (3000 + 600) * 4
        // = 14400, of which 80% is 11520 gold.
        taken.gold = PercentOf((MulDiv(commerce / 2, size, 15) + 2 * commerce) * 4, thoroughness);
        SubCityCommerce(city, RollDamage(commerce));
    }
    if (const int fields = GetCityDevelopment(city); fields >= kWorthPlundering) {
        const int stores = MulDiv(fields / 2, GetCityFloodControl(city) + size, 15) + 5 * fields;
        taken.provisions = PercentOf(stores * 4, thoroughness);
        SubCityDevelopment(city, RollDamage(fields));
    }

    const ForceId force = GetOfficerForce(officer);
    SetCityLevied(city);
    AddForceGold(force, taken.gold);
    AddForceProvisions(force, taken.provisions);
    // A loyalty of 81 drops to 40 and then to 38; very low values stop at 0.
    SetCityLoyalty(city, SubFloorZero(GetCityLoyalty(city) / 2, 2));
    OfficerPerformTask(officer, kPlunderVigour, kPlunderExperience);
    UseForceCommands(force, 1);
    SubForceReputation(force, GetForceReputation(force) / 2 + RandomBelow(50));
    return taken;
}

}  // namespace tessaral
