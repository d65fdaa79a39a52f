/*
 * Finds the cities and forces that can march to a target, by searching the road distances between
 * cities. AlliedReach does the work for both kinds of allied help: it gathers the allies' cities,
 * takes offers of routes, keeps the shortest for each city and publishes those under six steps.
 * The lists of forces are drawn from the lists of cities through ListOwnersOfCities.
 * ApproachNeighbourIndex answers a separate question, through which neighbour of the target an
 * officer arrives, and reads the force in turn as the attacker.
 */
#include "strategy/rules/reach.h"

#include <algorithm>
#include <array>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"

namespace tessaral {
namespace {

constexpr int kTooFarForAllies = 6;

int OwnLandSteps(CityId from, CityId to) { return GetCityDistance(from, to, MarchMode::kOwnLand); }

/// The shortest marches to one target from the cities of a host's allies.
class AlliedReach {
public:
    AlliedReach(ForceId host, ForceId ally, CityId target) : host_(host), target_(target) {
        // Starting at the limit means that a city without any offer looks too far away, and
        // Publish drops it without a special case.
        steps_.fill(kTooFarForAllies);
        origins_ = CollectForceCitiesKeyed(CityFilter::kForeign, host, [=](CityId city) {
            const ForceId owner = GetCityOwner(city);
            // With no ally named, the cities of every living ally of the host count.
            return (IsNoForce(ally) || owner == ally) && !IsForceDestroyed(owner) && AreForcesAllied(owner, host);
        });
    }

    void AddDirectAttacks() {
        for (CityId origin : origins_) {
            if (IsAttackableCity(origin, target_)) Offer(origin, OwnLandSteps(origin, target_));
        }
    }

    /// Through their own land to a city of the host, and on through his.
    void AddMarchesThroughHost() {
        for (CityId gate : CollectForceCities(CityFilter::kOwn, host_)) {
            const int onward = OwnLandSteps(gate, target_);
            // The unreachable mark is not a distance and must not enter the sum. Two steps to the
            // gate and three onward make 5, which is near enough; three and three make 6, which is
            // not.
            if (onward == kUnreachable) continue;
            for (CityId origin : origins_) {
                const int to_gate = OwnLandSteps(origin, gate);
                if (to_gate != kUnreachable) Offer(origin, to_gate + onward);
            }
        }
    }

    /// Notes the distances of the origins that are near enough, and lists them.
    CityList Publish() const {
        CityList near;
        for (CityId origin : origins_) {
            if (steps_[origin.index()] >= kTooFarForAllies) continue;
            // A city that is left out keeps whatever distance was noted for it before, so only the
            // listed ones may be looked up afterwards.
            SetAlliedDistance(origin, target_, steps_[origin.index()]);
            near.push_back(origin);
        }
        return near;
    }

private:
    void Offer(CityId origin, int steps) { steps_[origin.index()] = std::min(steps_[origin.index()], steps); }

    ForceId host_;
    CityId target_;
    CityList origins_;
    std::array<int, kCityCount> steps_;
};

/// The two main armies keep to their own land; an ally may also come by way of the side that he helps.
int StepsToGate(OfficerId officer, CityId gate, ForceId defender) {
    const CityId home = GetOfficerCity(officer);
    const ForceId force = GetOfficerForce(officer);
    const ForceId keeper = GetCityOwner(gate);
    if (IsNoForce(keeper)) return kUnreachable;
    if (force == defender || force == CurrentForce()) {
        // Owning the gate is not enough for a main army: it must also be linked to the officer's
        // city through his own land.
        return keeper == force && IsConnectedOwnCity(home, gate) ? OwnLandSteps(home, gate) : kUnreachable;
    }
    // The defender is tested first, so a force allied with both sides counts as the defender's
    // helper.
    const ForceId helped = AreForcesAllied(force, defender) ? defender : CurrentForce();
    return keeper == force || keeper == helped ? GetCityDistance(home, gate, MarchMode::kAlliedLand) : kUnreachable;
}

}  // namespace

ForceList ListOwnersOfCities(const CityList& cities) {
    ForceList owners;
    // Going through the forces and not the cities gives the rising order and names each owner
    // once, whatever the order of the cities.
    for (ForceId force : AllForces()) {
        if (std::any_of(cities.begin(), cities.end(), [=](CityId city) { return GetCityOwner(city) == force; }))
            owners.push_back(force);
    }
    return owners;
}

CityList ListCitiesBorderingForce(ForceId force) {
    return CollectForceCities(CityFilter::kForeign | CityFilter::kAttackable, force);
}

ForceList ListForcesBorderingForce(ForceId force) { return ListOwnersOfCities(ListCitiesBorderingForce(force)); }

CityList ListOwnCitiesNearCity(ForceId force, CityId target) {
    return CollectForceCitiesKeyed(CityFilter::kOwn, force,
                                   [=](CityId city) { return IsAttackableCity(city, target); });
}

CityList ListConnectedOwnCities(CityId city) { return CollectCities(CityFilter::kConnected, city); }

CityList ListAidingCitiesOfForce(ForceId ally, CityId target) {
    // The host here is the target's owner, and relief comes through his land. Direct attacks are
    // not added, as they belong to the other side.
    AlliedReach reach(GetCityOwner(target), ally, target);
    reach.AddMarchesThroughHost();
    return reach.Publish();
}

ForceList ListAidingForces(CityId target) { return ListOwnersOfCities(ListAidingCities(target)); }

CityList ListJoiningCitiesOfForce(ForceId attacker, ForceId ally, CityId target) {
    AlliedReach reach(attacker, ally, target);
    reach.AddDirectAttacks();
    reach.AddMarchesThroughHost();
    return reach.Publish();
}

ForceList ListForcesInReach(ForceId attacker, CityId target) {
    return ListOwnersOfCities(ListJoiningCities(attacker, target));
}

CityList ListJointOpCities(ForceId force) {
    CityList targets = ListCitiesBorderingForce(force);
    // Each test also notes allied distances for the target it looks at, so this call has the same
    // side effect as the lists of joining cities.
    std::erase_if(targets, [=](CityId target) { return ListJoiningCities(force, target).empty(); });
    return targets;
}

int ApproachNeighbourIndex(OfficerId officer, CityId target) {
    if (GetOfficerCity(officer) == target) return kApproachFromWithin;
    int nearest = 0;
    // Starts above the length of any route, since a shortest way cannot visit more cities than
    // there are.
    int fewest_steps = kCityCount;
    for (int index = 0; index < kMaxNeighbours; ++index) {
        const int steps = StepsToGate(officer, GetCityNeighbour(target, index), GetCityOwner(target));
        // Only a strictly shorter way replaces the last, so the lowest index wins a tie. If no
        // neighbour can be reached, the answer stays 0.
        if (steps != kUnreachable && steps < fewest_steps) {
            nearest = index;
            fewest_steps = steps;
        }
    }
    return nearest;
}

}  // namespace tessaral
