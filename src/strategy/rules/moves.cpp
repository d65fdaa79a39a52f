/*
 * Finds where officers can go and moves them there as one action. Both lists rest on the same test
 * of the way between two cities, so a target offered for some sources has movable cities among
 * them. The move itself checks neither the way nor the officers' vigour.
 */
#include "strategy/rules/moves.h"

#include <algorithm>

#include "core/game_observer.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/governors.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"

namespace tessaral {
namespace {

// A city is no target for itself, but one source may still be the target of another.
bool CanMoveBetween(CityId from, CityId to) {
    return from != to && GetCityDistance(from, to, MarchMode::kOwnLand) != kUnreachable;
}

}  // namespace

CityList ListMoveTargets(ForceId force, const CityList& sources) {
    return CollectForceCitiesKeyed(CityFilter::kOwn | CityFilter::kUnowned, force, [&](CityId target) {
        return std::any_of(sources.begin(), sources.end(), [=](CityId from) { return CanMoveBetween(from, target); });
    });
}

CityList ListMoveTargetsFromCity(CityId city) { return ListMoveTargets(GetCityOwner(city), {city}); }

OfficerList ListMovableOfficers(CityId target, const CityList& sources) {
    CityList cities = sources;
    std::erase_if(cities, [=](CityId from) { return !CanMoveBetween(from, target); });
    return ListOfficersForTask(cities, {kMoveVigour, Duty::kAny, TiredOfficers::kMarked});
}

void MoveOfficersEffect(CityId target, const OfficerList& officers) {
    // Asked before the first arrival, because the answer is needed after the moves.
    const bool was_unowned = IsCityUnowned(target);
    CityList vacated;
    for (OfficerId officer : officers) {
        // This must come before the move, while his city is still the one he leaves.
        if (IsOfficerGovernor(officer)) vacated.push_back(GetOfficerCity(officer));
        MoveOfficerToCity(officer, target);
        OfficerPerformTask(officer, kMoveVigour, kMoveExperience);
    }
    if (was_unowned) GetGameObserver().OnCityChangedHands(target);

    // Governors are chosen once all have left, so that nobody about to leave is picked.
    for (CityId city : AllCities()) {
        if (std::find(vacated.begin(), vacated.end(), city) != vacated.end()) ChooseCityGovernor(city);
    }
    if (was_unowned) ChooseCityGovernor(target);
    UseForceCommands(GetCityOwner(target), 1);
}

}  // namespace tessaral
