/*
 * Builds lists of officers, cities and forces that match a filter. A collector runs its candidates
 * through a filter test and then, if it has one, a key whose value 0 drops the entry; Collect does
 * both and keeps the candidates' order. Officers of a city come from that city's chains, while the
 * other collectors go through all ids. Variants without a key or a reference hand over to the
 * fuller ones.
 */
#include "core/rules/queries.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/network.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"

namespace tessaral {
namespace {

template <typename IdType, typename Candidates, typename Filter>
std::vector<IdType> Collect(const Candidates& candidates, Filter passes, const std::function<int(IdType)>& key) {
    std::vector<IdType> taken;
    for (IdType candidate : candidates) {
        // The key is asked only for a candidate that has passed, which matters when it draws
        // random numbers. An empty std::function means that there is no key test.
        if (passes(candidate) && (!key || WrapU16(key(candidate)) != 0)) taken.push_back(candidate);
    }
    return taken;
}

OfficerList ListCityCandidates(OfficerFilter filter, CityId city) {
    if (IsNoCity(city)) return {};
    // The main chain is listed whatever the filter says, and the others only when it could accept
    // them; PassesOfficerFilter still judges each officer afterwards.
    OfficerList candidates = ListOfficersFrom(GetCityOfficerHead(city));
    const auto append = [&](OfficerFilter wanted, OfficerId head) {
        if (!HasAny(filter, wanted)) return;
        for (OfficerId officer : ListOfficersFrom(head)) candidates.push_back(officer);
    };
    append(OfficerFilter::kFree, GetCityFreeOfficerHead(city));
    append(OfficerFilter::kUndiscovered, GetCityHiddenOfficerHead(city));
    append(OfficerFilter::kTrainees, GetCityTraineeHead(city));
    return candidates;
}

/// The acceptances that apply to him.
OfficerFilter ClassifyOfficer(const OfficerRecord& record) {
    // Indexed by OfficerStatus, so the entries have to stand in the order of its values.
    static constexpr OfficerFilter kByStatus[] = {
        OfficerFilter::kRulers,   OfficerFilter::kStrategists, OfficerFilter::kOrdinary,
        OfficerFilter::kTrainees, OfficerFilter::kFree,        OfficerFilter::kUndiscovered,
    };
    OfficerFilter classes = kByStatus[ToNumber(record.status)];
    // Being governor or general adds to the class of his status: a ruler who governs answers to
    // kRulers as well as kGovernors.
    if (record.governor) classes |= OfficerFilter::kGovernors;
    if (!IsNoRank(record.rank)) classes |= OfficerFilter::kGenerals;
    return classes;
}

/// The tests that are the same relative to a city and to a force.
bool HasWantedOwnerAndMarket(ForceId reference, CityId city, CityFilter filter) {
    if (HasAny(filter, CityFilter::kMarket) && !HasCityMarket(city)) return false;
    const bool names_owner = HasAny(filter, CityFilter::kOwn | CityFilter::kForeign | CityFilter::kUnowned);
    // A filter that names no owner lets all owners through, so kMarket alone yields each city with
    // a market.
    if (!names_owner || HasAny(filter, CityFilter::kAnyOwner)) return true;
    if (IsCityUnowned(city)) return HasAny(filter, CityFilter::kUnowned);
    // Without a reference force an owned city is neither own nor foreign, so either wish fails
    // here.
    if (IsNoForce(reference)) return false;
    return HasAny(filter, GetCityOwner(city) == reference ? CityFilter::kOwn : CityFilter::kForeign);
}

}  // namespace

// The exclusions are tested before the acceptances and win over them: a ruler who governs fails
// kGovernors | kExceptRulers. Of several wanted duties one is enough.
bool PassesOfficerFilter(OfficerId officer, OfficerFilter filter, Duty duties) {
    if (!IsOfficerInPlay(officer)) return false;
    const OfficerRecord& record = GetOfficerRecord(officer);
    if (HasAny(filter, OfficerFilter::kExceptActed) && record.acted) return false;
    if (HasAny(filter, OfficerFilter::kExceptRulers) && record.status == OfficerStatus::kRuler) return false;
    if (HasAny(filter, OfficerFilter::kExceptGovernors) && record.governor) return false;
    if (duties != Duty::kNone && !HasAny(record.duties, duties)) return false;
    return HasAny(filter, ClassifyOfficer(record));
}

OfficerList CollectCityOfficers(OfficerFilter filter, CityId city, Duty duties) {
    return CollectCityOfficersKeyed(filter, city, {}, duties);
}

OfficerList CollectCityOfficersKeyed(OfficerFilter filter, CityId city, const OfficerKey& key, Duty duties) {
    const auto passes = [=](OfficerId officer) { return PassesOfficerFilter(officer, filter, duties); };
    return Collect(ListCityCandidates(filter, city), passes, key);
}

OfficerList CollectForceOfficers(OfficerFilter filter, ForceId force, Duty duties) {
    return CollectForceOfficersKeyed(filter, force, {}, duties);
}

OfficerList CollectForceOfficersKeyed(OfficerFilter filter, ForceId force, const OfficerKey& key, Duty duties) {
    const auto passes = [=](OfficerId officer) {
        // kNoForce stands for all forces here, not for officers without one, and
        // CollectAllOfficers relies on it.
        return (IsNoForce(force) || GetOfficerForce(officer) == force) && PassesOfficerFilter(officer, filter, duties);
    };
    return Collect(AllOfficers(), passes, key);
}

OfficerList CollectAllOfficers(OfficerFilter filter, Duty duties) {
    return CollectForceOfficers(filter, kNoForce, duties);
}

OfficerList CollectAllOfficersKeyed(OfficerFilter filter, const OfficerKey& key, Duty duties) {
    return CollectForceOfficersKeyed(filter, kNoForce, key, duties);
}

OfficerList CollectPlantedAgentsInCity(CityId city, ForceId force) {
    // The test takes the key's place: true counts as 1 and stays, false counts as 0 and is
    // dropped.
    return CollectCityOfficersKeyed(OfficerFilter::kServingOrFree, city, [=](OfficerId officer) {
        return IsNoForce(force) ? IsPlantedAgent(officer) : IsPlantedAgentOf(officer, force);
    });
}

// The relations asked for must all hold, whereas one matching owner bit is enough. An owned
// reference city itself passes kOwn, but not kAdjacent, since its distance to itself is 0.
bool PassesCityFilter(CityId reference, CityId city, CityFilter filter) {
    if (HasAny(filter, CityFilter::kAdjacent) && !AreCitiesAdjacent(reference, city)) return false;
    if (HasAny(filter, CityFilter::kConnected) && !IsConnectedOwnCity(reference, city)) return false;
    if (HasAny(filter, CityFilter::kAttackable) && !IsAttackableCity(reference, city)) return false;
    return HasWantedOwnerAndMarket(GetCityOwner(reference), city, filter);
}

bool PassesForceCityFilter(ForceId force, CityId city, CityFilter filter) {
    // One city of the force is enough for each test, so kAdjacent and kAttackable may be met from
    // different cities.
    if (HasAny(filter, CityFilter::kAdjacent) && !DoesForceBorderCity(force, city)) return false;
    if (HasAny(filter, CityFilter::kAttackable) && !CanForceAttackCity(force, city)) return false;
    return HasWantedOwnerAndMarket(force, city, filter);
}

CityList CollectCities(CityFilter filter, CityId reference) { return CollectCitiesKeyed(filter, reference, {}); }

CityList CollectCitiesKeyed(CityFilter filter, CityId reference, const CityKey& key) {
    const auto passes = [=](CityId city) { return PassesCityFilter(reference, city, filter); };
    return Collect(AllCities(), passes, key);
}

CityList CollectForceCities(CityFilter filter, ForceId force) { return CollectForceCitiesKeyed(filter, force, {}); }

CityList CollectForceCitiesKeyed(CityFilter filter, ForceId force, const CityKey& key) {
    const auto passes = [=](CityId city) { return PassesForceCityFilter(force, city, filter); };
    return Collect(AllCities(), passes, key);
}

// With no reference city the relation filters match nothing, as GetCityDistance finds no way from
// an invalid id.
CityList CollectAllCities(CityFilter filter) { return CollectCities(filter, kNoCity); }

CityList CollectAllCitiesKeyed(CityFilter filter, const CityKey& key) {
    return CollectCitiesKeyed(filter, kNoCity, key);
}

bool PassesForceFilter(ForceFilter filter, ForceId reference, ForceId force) {
    if (force == reference) return false;
    // kDestroyed turns the question round: only destroyed forces pass, and the alliance and border
    // bits are not looked at.
    if (HasAny(filter, ForceFilter::kDestroyed)) return IsForceDestroyed(force);
    if (IsForceDestroyed(force)) return false;
    // Each force is checked against the opposite bit: an ally fails kNotAllied, any other fails
    // kAllied. With neither bit set both kinds pass this test, with both set none does.
    if (HasAny(filter, AreForcesAllied(reference, force) ? ForceFilter::kNotAllied : ForceFilter::kAllied))
        return false;
    return !HasAny(filter, ForceFilter::kBordering) || DoForcesShareBorder(reference, force);
}

ForceList CollectForces(ForceFilter filter, ForceId reference) { return CollectForcesKeyed(filter, reference, {}); }

ForceList CollectForcesKeyed(ForceFilter filter, ForceId reference, const ForceKey& key) {
    const auto passes = [=](ForceId force) { return PassesForceFilter(filter, reference, force); };
    return Collect(AllForces(), passes, key);
}

ForceList CollectAllForces(ForceFilter filter) { return CollectForces(filter, kNoForce); }

ForceList CollectAllForcesKeyed(ForceFilter filter, const ForceKey& key) {
    return CollectForcesKeyed(filter, kNoForce, key);
}

}  // namespace tessaral
