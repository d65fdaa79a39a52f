/*
 * Works out a city's gold income, harvest, and upkeep in gold and food. Both incomes start from
 * the city's own produce and pass through CollectedShare, which scales by loyalty and the size of
 * the realm; both upkeeps share one formula with different rates. Nothing is stored or paid here.
 */
#include "core/rules/economy.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"

namespace tessaral {
namespace {

// Indexed by season number: 1,200 collected gives 1,200, 300, 400 or 200 gold.
constexpr int kGoldDivisorBySeason[kSeasonCount] = {1, 4, 3, 6};
constexpr int kHarvestPercentAfterDisaster = 85;

struct UpkeepRates {
    int soldiers_per_unit;
    int per_officer;
    int per_dignitary;  ///< A strategist or a general.
};

constexpr UpkeepRates kGoldRates = {150, 50, 75};
constexpr UpkeepRates kFoodRates = {125, 75, 150};
/// A player's gold and provisions go round this many fewer soldiers for each level of difficulty.
constexpr int kSoldiersLessPerDifficulty = 35;
constexpr int kAdvisorAsDignitaries = 4;

// Also guards CollectedShare, which divides by the owner's number of cities.
bool YieldsIncome(CityId city) { return !IsCityUnowned(city) && !IsNoOfficer(GetCityGovernor(city)); }

/// What reaches the owner: more from a loyal people, and divided by the root of the number of his cities.
int CollectedShare(CityId city, int produce) {
    // Loyalty 90 pays exactly 100 percent. The factors 100 and 10 keep one decimal of the root:
    // with 4 cities, 1,000 becomes 250 × 20 / 10 = 500.
    const int realm = static_cast<int>(CollectCities(CityFilter::kOwn, city).size());
    const int paid = PercentOf(produce, GetCityLoyalty(city) + 10);
    return MulDiv(paid / realm, IntSqrt(realm * 100), 10);
}

int CountOfficers(OfficerFilter filter, CityId city) {
    return static_cast<int>(CollectCityOfficers(filter, city).size());
}

// At difficulty 2 a player's unit of gold keeps 150 - 70 = 80 soldiers. Difficulty must not exceed
// 3, since at 4 the food divisor would be 125 - 140.
int ComputeUpkeep(CityId city, const UpkeepRates& rates) {
    if (IsCityUnowned(city)) return 0;
    const int soldiers = SumCityOfficerSoldiers(city) + GetCityReserve(city);
    const int handicap = IsPlayerCity(city) ? kSoldiersLessPerDifficulty * GetDifficulty() : 0;

    // A general draws his officer's pay as well.
    const int officers = CountOfficers(OfficerFilter::kOrdinary, city);
    int dignitaries =
        CountOfficers(OfficerFilter::kStrategists | OfficerFilter::kGenerals | OfficerFilter::kExceptRulers, city);
    // An advisor staying in this city adds 4 × 75 = 300 gold or 4 × 150 = 600 food.
    if (GetOfficerCity(GetForceAdvisor(GetCityOwner(city))) == city) dignitaries += kAdvisorAsDignitaries;

    return soldiers / (rates.soldiers_per_unit - handicap) + rates.per_officer * officers +
           rates.per_dignitary * dignitaries;
}

}  // namespace

int GetCityGoldIncome(CityId city) {
    if (!YieldsIncome(city)) return 0;
    const int commerce = GetCityCommerce(city);
    // With commerce 600 and population 90,000 this is 300 × 300 / 15 = 6,000.
    const int trade = MulDiv(commerce / 2, IntSqrt(GetCityPopulation(city)), 15);
    return CollectedShare(city, (trade + 2 * commerce) * 4) / kGoldDivisorBySeason[ToNumber(GetSeason())];
}

int GetCityHarvest(CityId city) {
    if (!YieldsIncome(city)) return 0;
    const int development = GetCityDevelopment(city);
    const int tillage = MulDiv(development / 2, GetCityFloodControl(city) + IntSqrt(GetCityPopulation(city)), 15);
    int harvest = CollectedShare(city, (tillage + 4 * development) * 3);
    // A good harvest is tested first and wins if both are set.
    if (HasCityGoodHarvest(city)) {
        harvest = MulDiv(harvest, 3, 2);
    } else if (HasCityPoorHarvest(city)) {
        harvest /= 2;
    }
    // Disasters compound: two of them turn 10,000 into 8,500 and then 7,225.
    for (CityFlag disaster : {CityFlag::kLocusts, CityFlag::kFlood, CityFlag::kTyphoon}) {
        if (TestCityFlags(city, disaster)) harvest = PercentOf(harvest, kHarvestPercentAfterDisaster);
    }
    return 2 * harvest;
}

int GetCityGoldUpkeep(CityId city) { return ComputeUpkeep(city, kGoldRates); }

int GetCityFoodUpkeep(CityId city) { return ComputeUpkeep(city, kFoodRates); }

}  // namespace tessaral
