/*
 * Turns a city's people, with its owner's gold and provisions, into reserve soldiers, and improves
 * the training and morale of the troops its officers lead. CanRaiseSoldiersInCity screens the
 * city, ConscriptionLimit or VolunteerCount gives the size, and RaiseSoldiersFromPopulation or
 * HireVolunteers applies it. Both ways of raising set the same mark on the city, so while it
 * stands the screen refuses either. The effects do not repeat the screen or the limits, so callers
 * must ask first. Every effect charges one drill task to an officer and one command to a force.
 */
#include "strategy/rules/soldiers.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"
#include "framework/base/random.h"
#include "strategy/rules/tasks.h"

namespace tessaral {
namespace {

constexpr int kDrillExperience = 200;
/// In hundreds.
constexpr int kPopulationToRaiseFrom = 500;
// City records count people in hundreds, so soldiers are divided by this before they leave the
// population.
constexpr int kPeoplePerPopulation = 100;
constexpr int kMaxConscripts = 50000;
constexpr int kConscriptsPerGold = 10;
constexpr int kConscriptsPerProvision = 5;
constexpr int kConscriptsPerLoyalty = 500;
constexpr int kFewestVolunteers = 100;

// Tired officers are left out by default, so one with less than 30 vigour does not count.
bool HasDrillOfficer(CityId city) { return HasOfficerForTask(city, {kDrillVigour, Duty::kMilitary}); }

void SpendDrillTask(ForceId force, OfficerId officer) {
    OfficerPerformTask(officer, kDrillVigour, kDrillExperience);
    UseForceCommands(force, 1);
}

OfficerList ListOfficersNeedingTraining(CityId city) {
    return CollectCityOfficersKeyed(OfficerFilter::kServing, city, [](OfficerId officer) {
        return GetOfficerSoldiers(officer) > 0 && GetOfficerTraining(officer) < kMaxTraining;
    });
}

/// A small unit learns faster.
void TrainCityOfficers(OfficerId leader, CityId city) {
    for (OfficerId officer : ListOfficersNeedingTraining(city)) {
        // The 2 keeps the divisor above zero for tiny units. War 80 gives 120; with 550 soldiers
        // that is 120 / 3 = 40, with 5,500 only 120 / 12 = 10.
        const int aptitude = GetOfficerWar(officer) * 3 / 2 / (GetOfficerSoldiers(officer) / 550 + 2);
        // The final 1 means that even a hopeless pairing gains something. Aptitude 40 under a
        // leader of war 90 gains 41.
        const int gain = PercentOf(aptitude, GetOfficerWar(leader) + 10) + 1;
        AddOfficerTraining(officer, gain);
        // Rounds down, so a gain of 1 adds no morale.
        AddOfficerMorale(officer, gain * 3 / 4);
    }
}

}  // namespace

// Gold is tested first: a force lacking both gold and provisions is told only of the gold.
RaiseFunds CheckRaiseFunds(ForceId force, Levy levy) {
    if (GetForceGold(force) == 0) return RaiseFunds::kNoGold;
    if (levy == Levy::kConscripts && GetForceProvisions(force) == 0) return RaiseFunds::kNoProvisions;
    return RaiseFunds::kEnough;
}

bool CanRaiseSoldiersInCity(CityId city) {
    return !HasCitySoldiersRaised(city) && GetCityPopulation(city) >= kPopulationToRaiseFrom &&
           GetCityReserve(city) != kMaxCityReserve && HasDrillOfficer(city);
}

CityList ListRaiseCities(ForceId force) {
    return CollectForceCitiesKeyed(CityFilter::kOwn, force, CanRaiseSoldiersInCity);
}

int GetFreeSoldierCapacity(CityId city) {
    int capacity = 0;
    for (OfficerId officer : CollectCityOfficers(OfficerFilter::kServing, city)) {
        // Floored for each officer, so that one who leads more than his capacity does not use up
        // the room of another.
        capacity += SubFloorZero(GetSoldierCapacity(officer), GetOfficerSoldiers(officer));
    }
    return capacity;
}

RaiseLimits ConscriptionLimit(CityId city, Levy levy) {
    const ForceId force = GetCityOwner(city);
    RaiseLimits limits{.free_capacity = GetFreeSoldierCapacity(city)};
    if (CheckRaiseFunds(force, levy) != RaiseFunds::kEnough || !CanRaiseSoldiersInCity(city)) return limits;
    // Population 2,500 gives 50 * 170 = 8,500 and up to 999 more. A second call draws again, so
    // the caller should keep the limit it has shown.
    const int able_bodied = IntSqrt(GetCityPopulation(city)) * 170 + RandomBelow(1000);
    limits.largest_amount = std::min({kMaxConscripts, able_bodied, GetForceGold(force) * kConscriptsPerGold + 1,
                                      GetForceProvisions(force) * kConscriptsPerProvision + 2});
    return limits;
}

void RaiseSoldiersFromPopulation(ForceId force, CityId city, OfficerId officer, int amount) {
    // War 80 gives conscripts training 20 to 30 and morale 16 to 21; volunteers under the same
    // officer get 60 to 69 and 53 to 62.
    const int training = GetOfficerWar(officer) / 4 + RandomBelow(11);
    const int morale = GetOfficerWar(officer) / 5 + RandomBelow(6);
    AddCityReserveWithQuality(city, training, morale, amount);

    // 5,000 conscripts cost 50 population, 501 gold, 1,002 provisions and 11 loyalty.
    SubCityPopulation(city, amount / kPeoplePerPopulation);
    SubForceGold(force, amount / kConscriptsPerGold + 1);
    SubForceProvisions(force, amount / kConscriptsPerProvision + 2);
    SubCityLoyalty(city, amount / kConscriptsPerLoyalty + 1);
    SetCitySoldiersRaised(city);
    SpendDrillTask(force, officer);
    // The loss of 50 to 79 does not depend on the amount. Volunteers cost no reputation.
    SubForceReputation(force, 50 + RandomBelow(30));
}

// Population comes from the officer's own city, so he must be in the city that is raising. With
// population 2,640, prestige 320 and 900 gold, 20 bands of 78 make 1,560; charm 90 and fame 3,000
// give an appeal of 30, which adds up to 29 percent.
int VolunteerCount(ForceId force, OfficerId officer, int gold) {
    const int band_size = std::min(120, GetCityPopulation(GetOfficerCity(officer)) / 66 + 38);
    const int gold_per_band = 55 - GetForcePrestige(force) / 32;
    const int appeal = std::max(GetOfficerFame(officer) / 150, GetOfficerCharm(officer) / 3);
    return PercentOf(band_size * (gold / gold_per_band), kPercent + TurnRandomBelow(appeal, officer, kNoOfficer));
}

int HireVolunteers(ForceId force, CityId city, OfficerId officer, int gold) {
    // Marked and charged before the count is known, so a failed appeal still uses up the city's
    // turn to raise, the officer's task and the command.
    SetCitySoldiersRaised(city);
    SpendDrillTask(force, officer);
    // Counted before the population is reduced, because the band size depends on it.
    const int volunteers = VolunteerCount(force, officer, gold);
    if (volunteers < kFewestVolunteers) return 0;

    const int training = GetOfficerWar(officer) * 3 / 4 + RandomBelow(10);
    const int morale = GetOfficerWar(officer) * 2 / 3 + RandomBelow(10);
    AddCityReserveWithQuality(city, training, morale, volunteers);
    SubCityPopulation(city, volunteers / kPeoplePerPopulation);
    // The whole sum is taken, including any remainder too small to pay for another band.
    SubForceGold(force, gold);
    return volunteers;
}

int CountOfficersNeedingTraining(CityId city) { return static_cast<int>(ListOfficersNeedingTraining(city).size()); }

CityList ListTrainingCities(ForceId force) {
    return CollectForceCitiesKeyed(CityFilter::kOwn, force, [](CityId city) {
        return HasDrillOfficer(city) && CountOfficersNeedingTraining(city) > 0;
    });
}

// One task trains the troops of all officers listed in the city, not just the leader's own, but
// only the leader pays for it.
void TrainOfficerTroops(CityId city, OfficerId leader) {
    TrainCityOfficers(leader, city);
    SpendDrillTask(GetOfficerForce(leader), leader);
}

}  // namespace tessaral
