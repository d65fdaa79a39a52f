/*
 * Fills the scratch from which the ruler's turn works. The strength of each city is summed first
 * for every force, because threats, defences and attacks are then built from those sums, scaled by
 * the route to the city in question. Own cities get a defence to set against their strongest
 * threat, bordering cities an attack to set against their defence. The reserves are fixed once,
 * while the Spare functions compare them with the stocks of the moment.
 */
#include "strategy/computer/situation.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/economy.h"
#include "core/rules/queries.h"
#include "core/rules/strength.h"
#include "core/rules/territory.h"
#include "strategy/rules/reach.h"
#include "strategy/rules/soldiers.h"

namespace tessaral {
namespace {

constexpr int kLeastGoldUpkeep = 3000;
constexpr int kMostUpkeep = 50000;
constexpr int kLargestReserve = 65000;
constexpr int kGoldReservePercent = 50;
constexpr int kProvisionsReservePercent = 70;

void ScoreCityStrengths(StrategicScratch& scratch) {
    for (ForceId force : CollectAllForces()) {
        for (CityId city : ListForceCityChain(force)) {
            int strength = 0;
            for (OfficerId officer : CollectCityOfficers(OfficerFilter::kServing, city)) {
                strength += OfficerStrengthNearby(officer);
            }
            // Weighted before it is stored, so every later sum that includes a player's city
            // carries the weight.
            if (IsPlayerForce(force)) strength = WeighForPlayer(strength);
            scratch.Of(city).strength = strength;
            scratch.force_strengths[force.index()] += strength;
        }
    }
}

/// What the cities together could bring to a battle for `goal`.
int StrengthOfCityList(const StrategicScratch& scratch, CityId goal, const CityList& cities) {
    int strength = 0;
    for (CityId city : cities) strength += ScaleByRouteSteps(scratch.Of(city).strength, city, goal);
    return strength;
}

int StrongestThreat(const StrategicScratch& scratch, CityId city) {
    int threat = 0;
    for (CityId neighbour : ListCityNeighbours(city)) {
        // Empty and own neighbours threaten nobody. An owner with several neighbouring cities is
        // reckoned once for each, which the maximum absorbs.
        if (IsCityUnowned(neighbour) || GetCityOwner(neighbour) == scratch.force) continue;
        const CityList bases = ListOwnCitiesNearCity(GetCityOwner(neighbour), city);
        threat = std::max(threat, StrengthOfCityList(scratch, city, bases));
    }
    return threat;
}

/// Its owner's forces, and those of the best of his allies.
int DefenceOf(const StrategicScratch& scratch, CityId city) {
    const int own = StrengthOfCityList(scratch, city, ListConnectedOwnCities(city));
    int aid = 0;
    for (ForceId ally : ListAidingForces(city)) {
        // Only the strongest ally counts: aid of 300 and of 500 adds 500, not 800.
        aid = std::max(aid, StrengthOfCityList(scratch, city, ListAidingCitiesOfForce(ally, city)));
    }
    return own + aid;
}

/// A player might refuse to come, so he is not counted on.
int AttackOn(const StrategicScratch& scratch, CityId target) {
    const int own = StrengthOfCityList(scratch, target, ListOwnCitiesNearCity(scratch.force, target));
    int support = 0;
    for (ForceId ally : ListForcesInReach(scratch.force, target)) {
        if (IsPlayerForce(ally)) continue;
        const CityList bases = ListJoiningCitiesOfForce(scratch.force, ally, target);
        support = std::max(support, StrengthOfCityList(scratch, target, bases));
    }
    return own + support;
}

void ScoreOwnCity(StrategicScratch& scratch, CityId city) {
    CityScores& scores = scratch.Of(city);
    scores.opposing = StrongestThreat(scratch, city);
    if (scores.opposing == 0) {
        scores.own_side = scores.strength;
    } else {
        scores.own_side = DefenceOf(scratch, city);
        scores.free_capacity = ConscriptionLimit(city, Levy::kConscripts).free_capacity;
    }
    // Negative once the own side is under about two thirds of the threat: 900 against 1500 gives
    // 900 - 1000 = -100.
    scores.balance = scores.own_side - 2 * scores.opposing / 3;
    scratch.total_balance += scores.balance;
}

/// A share of the upkeep, which is larger under a charming ruler and at a higher level.
int ReserveFor(ForceId force, int (*get_upkeep)(CityId), int least_upkeep, int base_percent) {
    int upkeep = 0;
    for (CityId city : ListForceCityChain(force)) upkeep += get_upkeep(city);
    // The cap is applied last because the least upkeep can exceed it: calm 5 and 16 cities give
    // 13,056 * 4 = 52,224 for provisions, which is cut to 50,000.
    upkeep = std::min(std::max(upkeep, least_upkeep), kMostUpkeep);
    // Charm 80 at level 2 with a base of 50 gives 80 * 2 / 2 + 50 = 130 percent, so an upkeep of
    // 3000 keeps back 3900.
    const int percent = GetOfficerBaseCharm(GetForceRuler(force)) * GetDifficulty() / 2 + base_percent;
    return std::min(upkeep * percent / kPercent, kLargestReserve);
}

}  // namespace

bool StrategicScratch::HasCommandsLeft() const { return GetForceCommandsLeft(force) > 0; }

int StrategicScratch::SpareGold() const { return GetForceGold(force) - gold_reserve; }

int StrategicScratch::SpareProvisions() const { return GetForceProvisions(force) - provisions_reserve; }

StrategicScratch EvaluateStrategicSituation(ForceId force) {
    StrategicScratch scratch{.force = force};
    ScoreCityStrengths(scratch);
    for (CityId city : ListForceCityChain(force)) ScoreOwnCity(scratch, city);
    for (CityId target : ListCitiesBorderingForce(force)) {
        // For a target the two sides are turned round: his attack is own_side and the city's
        // defence is opposing. Its balance stays 0.
        scratch.Of(target).own_side = AttackOn(scratch, target);
        scratch.Of(target).opposing = DefenceOf(scratch, target);
    }
    scratch.gold_reserve = GoldReserve(force);
    scratch.provisions_reserve = ProvisionsReserve(force);
    return scratch;
}

// At level 2 a strength of 1000 counts as 1000 * 2 * 7 / 10 = 1400; each further level adds 200.
int WeighForPlayer(int strength) { return strength * 2 * (GetDifficulty() + 5) / 10; }

int GoldReserve(ForceId force) { return ReserveFor(force, GetCityGoldUpkeep, kLeastGoldUpkeep, kGoldReservePercent); }

int ProvisionsReserve(ForceId force) {
    // The calmer the ruler and the more cities he has, the larger the least upkeep; the square
    // root makes it grow more slowly than the number of cities.
    const int caution = 1234 * GetOfficerCalm(GetForceRuler(force)) + 6886;
    const int cities = static_cast<int>(ListForceCityChain(force).size());
    return ReserveFor(force, GetCityFoodUpkeep, caution * IntSqrt(cities), kProvisionsReservePercent);
}

}  // namespace tessaral
