/*
 * Moves people out of unhappy cities and lets the population grow. MigratePopulation picks the
 * sources and looks up a refuge for each, and MovePopulation shifts the people and has the move
 * reported. The test for sources and the choice of a refuge share ListMigrationTargets, so both go
 * by the same limits.
 */
#include "calendar/economy/population.h"

#include "calendar/lots.h"
#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "messages/calendar/economy.h"

namespace tessaral {
namespace {

constexpr int kMostLoyaltyOfSource = 50;
constexpr int kLeastPopulationOfSource = 500;
constexpr int kLeastLoyaltyOfTarget = 70;
constexpr int kMostPopulationOfTarget = 20000;
constexpr int kMostMigrations = 3;
constexpr int kYearlyGrowthPercent = 3;

CityList ListMigrationTargets(CityId source) {
    return CollectCitiesKeyed(CityFilter::kForeign | CityFilter::kAdjacent, source, [](CityId city) {
        return GetCityLoyalty(city) >= kLeastLoyaltyOfTarget && GetCityPopulation(city) <= kMostPopulationOfTarget;
    });
}

bool WantsToMigrate(CityId city) {
    return !IsCityUnowned(city) && GetCityLoyalty(city) <= kMostLoyaltyOfSource &&
           GetCityPopulation(city) >= kLeastPopulationOfSource && !ListMigrationTargets(city).empty();
}

/// None when the ruler is alone in his capital.
OfficerId PickReporter(ForceId force) {
    // A usable advisor is preferred; otherwise one of the vassals in the seat speaks at random.
    // The check for vassals comes first, so with none present the advisor is not asked either.
    const OfficerList courtiers = CollectCityOfficers(OfficerFilter::kVassals, GetForceSeat(force));
    if (courtiers.empty()) return kNoOfficer;
    const OfficerId advisor = GetUsableAdvisor(force);
    return IsNoOfficer(advisor) ? RandomEntry(courtiers) : advisor;
}

void ReportMigration(CityId from, CityId to, int moved) {
    if (!IsPlayerCity(from) && !IsPlayerCity(to)) return Tell(msg::kPeopleMigrate, from, to, moved);
    // A player's loss counts first: if both cities belong to players, the source's owner gets the
    // report.
    const bool gained = !IsPlayerCity(from);
    const ForceId force = GetCityOwner(gained ? to : from);
    const OfficerId reporter = PickReporter(force);
    if (IsNoOfficer(reporter)) {
        TellOutcome(gained, gained ? msg::kPeopleArrive : msg::kPeopleLeave, from, to, moved);
    } else {
        Speak(reporter, gained ? msg::kPeopleArriveReport : msg::kPeopleLeaveReport, from, to, moved);
    }
}

void MovePopulation(CityId from, CityId to) {
    // Between 2 and 9 percent leave: a loyalty of 50 gives 14 / 7 = 2, and 0 gives 64 / 7 = 9. A
    // city of 10000 with loyalty 50 loses 200.
    const int moved = PercentOf(GetCityPopulation(from), SubFloorZero(64, GetCityLoyalty(from)) / 7);
    SubCityPopulation(from, moved);
    AddCityPopulation(to, moved);
    ReportMigration(from, to, moved);
}

}  // namespace

void MigratePopulation() {
    for (CityId source : KeepAtMost(kMostMigrations, CollectAllCitiesKeyed(CityFilter::kAll, WantsToMigrate))) {
        // An earlier migration may have filled his only refuge.
        const CityId target = PickHighest(ListMigrationTargets(source), GetCityLoyalty);
        if (!IsNoCity(target)) MovePopulation(source, target);
    }
}

void GrowCityPopulations() {
    for (CityId city : AllCities()) AddCityPopulation(city, PercentOf(GetCityPopulation(city), kYearlyGrowthPercent));
}

}  // namespace tessaral
