/*
 * A force's cities form a linked list that starts in the force's record and runs on through the
 * city records, while each city also names its owner. The two must change together, so a transfer
 * takes the city out of the old owner's chain, adds it to the new one, sets the owner and then
 * rebuilds the network. Prestige, soldiers and officers are summed afresh from the current cities
 * at each call.
 */
#include "core/rules/territory.h"

#include <algorithm>
#include <utility>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kReputationPercentInPrestige = 70;
/// A city adds a quarter of its people's loyalty less this, so one below 60 harms its owner's name.
constexpr int kPrestigeCostPerCity = 15;
constexpr int kPrestigeOfSeal = 100;

/// The link that leads to the city; for a city that is not in the chain, the link that ends it.
CityId& FindChainLink(ForceId force, CityId city) {
    // Walking over links instead of cities lets the first city be treated like the others. In a
    // chain A, B, C, asking for B gives the link inside A, and asking for kNoCity gives the empty
    // link inside C. The result refers to the live record, so assigning to it changes the chain.
    CityId* link = &GetForceRecord(force).first_city;
    while (!IsNoCity(*link) && *link != city) link = &GetCityRecord(*link).next_of_force;
    return *link;
}

// Must run before the owner is changed, because the chain to leave is found through the city's
// current owner.
void ReleaseCity(CityId city) {
    SetCityUnrest(city, 0);
    SetCityUnrestForce(city, kNoForce);
    RemoveCityFromForceChain(GetCityOwner(city), city);
}

// With a prestige of 500 the base is 37 + 30 = 67, from which the roll takes its part.
int LoyaltyToNewOwner(ForceId force) { return SubFloorZero(37 + GetForcePrestige(force) * 3 / 50, RandomBelow(10)); }

void CancelJointOperationsAgainst(CityId city) {
    for (ForceId force : CollectAllForces()) {
        // This covers joint operations of all forces, not just those of the old or new owner.
        if (GetJointOpTarget(force) == city) ResetForceRequests(force);
    }
}

}  // namespace

CityList ListForceCityChain(ForceId force) {
    CityList cities;
    for (CityId c = GetForceFirstCity(force); !IsNoCity(c); c = GetNextCityOfForce(c)) cities.push_back(c);
    return cities;
}

// The city must have left its former chain first: its own link is overwritten here, which would
// cut off the cities behind it.
void AppendCityToForceChain(ForceId force, CityId city) {
    FindChainLink(force, kNoCity) = city;
    GetCityRecord(city).next_of_force = kNoCity;
}

void RemoveCityFromForceChain(ForceId force, CityId city) {
    CityId& link = FindChainLink(force, city);
    // A city that is not in the chain yields the empty end link, and nothing changes. Otherwise
    // the link before it takes over its successor and its own link is cleared, so A, B, C without
    // B becomes A, C.
    if (link == city) link = std::exchange(GetCityRecord(city).next_of_force, kNoCity);
}

void TransferCity(CityId city, ForceId force) {
    // Giving a city to the force that already owns it keeps these plans, but still ends unrest,
    // sets loyalty anew and moves the city to the end of the chain.
    if (GetCityOwner(city) != force) CancelJointOperationsAgainst(city);
    if (IsNoForce(force)) return MakeCityUnowned(city);

    ReleaseCity(city);
    AppendCityToForceChain(force, city);
    // Before the owner changes: the city does not yet count toward the prestige by which it judges.
    SetCityLoyalty(city, LoyaltyToNewOwner(force));
    SetCityOwner(city, force);
    RebuildCityNetwork();
}

void MakeCityUnowned(CityId city) {
    ReleaseCity(city);
    GetCityRecord(city).serving_head = kNoOfficer;
    SetCityOwner(city, kNoForce);
    RebuildCityNetwork();
}

// If one force holds all the cities, any of them can stand for its owner, so city 1 will do.
bool IsUnificationReached() { return CollectCities(CityFilter::kOwn, CityId{1}).size() == kCityCount; }

bool IsPlayerCity(CityId city) { return IsPlayerForce(GetCityOwner(city)); }

OfficerId GetCityRulerOfficer(CityId city) { return GetForceRuler(GetCityOwner(city)); }

CityId GetForceCapital(ForceId force) {
    const CityId city = GetOfficerCity(GetForceRuler(force));
    return GetCityOwner(city) == force ? city : kNoCity;
}

CityId GetForceSeat(ForceId force) {
    const CityId capital = GetForceCapital(force);
    return IsNoCity(capital) ? GetForceFirstCity(force) : capital;
}

int GetForcePrestige(ForceId force) {
    int loyalty_sum = 0;
    int cost = 0;
    for (CityId city : CollectCities(CityFilter::kOwn, GetForceCapital(force))) {
        loyalty_sum += GetCityLoyalty(city);
        cost += kPrestigeCostPerCity;
    }
    // With a reputation of 500 and two cities of loyalty 80 and 40, this is 350 + 30 - 30 = 350.
    // The floor comes before the seal, so even a ruler whose cities drag him down to nothing gets
    // the seal's full worth.
    int prestige =
        SubFloorZero(PercentOf(GetForceReputation(force), kReputationPercentInPrestige) + loyalty_sum / 4, cost);
    if (DoesOfficerOwnItem(GetForceRuler(force), item::kImperialSeal)) prestige += kPrestigeOfSeal;
    return std::min(prestige, kMaxPrestige);
}

OfficerId GetUsableAdvisor(ForceId force) {
    const OfficerId advisor = GetForceAdvisor(force);
    const bool at_hand = GetDifficulty() == kDifficultyEasy || GetOfficerCity(advisor) == GetForceCapital(force);
    return at_hand ? advisor : kNoOfficer;
}

int GetForceTotalSoldiers(ForceId force) {
    int soldiers = 0;
    for (CityId city : ListForceCityChain(force)) soldiers += SumCityOfficerSoldiers(city);
    return soldiers;
}

int CountForceOfficers(ForceId force) {
    std::size_t count = 0;
    for (CityId city : ListForceCityChain(force)) count += CollectCityOfficers(OfficerFilter::kServing, city).size();
    return static_cast<int>(count);
}

}  // namespace tessaral
