/*
 * Finds officers fit for a task and charges them for doing it. All the lists and the yes-or-no
 * queries rest on PassesTaskFilter, so asking any of them also rewrites the unselectable marks of
 * the officers examined. A list meant for display should therefore be the last one built before it
 * is shown.
 */
#include "strategy/rules/tasks.h"

#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/standing.h"

namespace tessaral {

bool PassesTaskFilter(OfficerId officer, const TaskDemands& demands) {
    // Cleared before any test, so that a mark from an earlier query does not linger on an officer
    // rejected here.
    ClearOfficerUnselectable(officer);
    if (demands.accepts && !demands.accepts(officer)) return false;
    if (!TestOfficerDutyBits(officer, demands.duties)) return false;
    // Vigour is tested last, so the mark goes only to officers who meet every other demand.
    if (GetOfficerVigour(officer) >= demands.vigour) return true;
    if (demands.tired == TiredOfficers::kLeftOut) return false;
    SetOfficerUnselectable(officer);
    return true;
}

OfficerList ListCityOfficersForTask(CityId city, const TaskDemands& demands) {
    return CollectCityOfficersKeyed(OfficerFilter::kAvailable, city,
                                    [&](OfficerId officer) { return PassesTaskFilter(officer, demands); });
}

OfficerList ListForceOfficersForTask(ForceId force, const TaskDemands& demands) {
    return CollectForceOfficersKeyed(OfficerFilter::kAvailable, force,
                                     [&](OfficerId officer) { return PassesTaskFilter(officer, demands); });
}

OfficerList ListOfficersForTask(const CityList& cities, const TaskDemands& demands) {
    OfficerList officers;
    for (CityId city : cities) {
        for (OfficerId officer : ListCityOfficersForTask(city, demands)) officers.push_back(officer);
    }
    return officers;
}

// With TiredOfficers::kMarked, a city whose only candidates are exhausted would still count as
// having one.
bool HasOfficerForTask(CityId city, const TaskDemands& demands) {
    return !ListCityOfficersForTask(city, demands).empty();
}

CityList ListCitiesForTask(ForceId force, const TaskDemands& demands) {
    return CollectForceCitiesKeyed(CityFilter::kOwn, force,
                                   [&](CityId city) { return HasOfficerForTask(city, demands); });
}

void OfficerPerformTask(OfficerId officer, int vigour_cost, int experience) {
    SubOfficerVigour(officer, vigour_cost);
    SetOfficerActed(officer);
    AddOfficerExperience(officer, experience);
    LearnSkillsByExperience(officer);
}

KeyedOfficer MaxKeyOfOfficerList(const OfficerList& officers, const OfficerKey& key) {
    KeyedOfficer best;
    for (OfficerId officer : officers) {
        // Keys are compared as unsigned 16-bit values, so 65,537 ranks as 1.
        const int value = WrapU16(key(officer));
        if (value > best.key) best = {officer, value};
    }
    return best;
}

}  // namespace tessaral
