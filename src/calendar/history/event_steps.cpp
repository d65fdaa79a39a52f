/*
 * Small steps that find a person by his portrait and change his loyalty, his force or his place,
 * or take him out of play. The moves build on one another: bringing a man into service first
 * releases him into the lord's city and then hires him there. Each move tests what forbids it
 * before it changes anything, and returns false if it was not made.
 */
#include "calendar/history/event_steps.h"

#include <algorithm>

#include "calendar/presenter/narration.h"
#include "core/game_observer.h"
#include "core/records/city.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "messages/events/thrones.h"

namespace tessaral {
namespace {

// The record functions take amounts without a sign, so a change of -15 becomes a subtraction of
// 15.
void AdjustLoyalty(OfficerId officer, int change) {
    if (change >= 0) {
        AddOfficerLoyalty(officer, change);
    } else {
        SubOfficerLoyalty(officer, -change);
    }
}

}  // namespace

// True for an empty list, which lets a caller name a lord without any further cast.
bool AreInPlay(std::initializer_list<PersonId> persons) {
    return std::none_of(persons.begin(), persons.end(),
                        [](PersonId person) { return IsNoOfficer(FindOfficerByPortrait(person)); });
}

ForceId GetPersonForce(PersonId person) { return GetOfficerForce(FindOfficerByPortrait(person)); }

ForceId GetForceRuledBy(PersonId person) {
    const OfficerId officer = FindOfficerByPortrait(person);
    return IsOfficerRuler(officer) ? GetOfficerForce(officer) : kNoForce;
}

void AdjustPersonLoyalty(PersonId person, int change) {
    if (DoesPersonServe(person)) AdjustLoyalty(FindOfficerByPortrait(person), change);
}

void AdjustForceLoyalty(ForceId force, int change) {
    if (IsNoForce(force)) return;
    for (OfficerId officer : CollectForceOfficers(OfficerFilter::kServing, force)) AdjustLoyalty(officer, change);
}

void AdjustForceCitySupport(ForceId force, int gain) {
    const CityId capital = GetForceCapital(force);
    if (IsNoCity(capital)) return;
    for (CityId city : CollectCities(CityFilter::kOwn, capital)) AddCityLoyalty(city, gain);
}

bool IsCityOpenTo(CityId city, ForceId force) { return IsCityUnowned(city) || GetCityOwner(city) == force; }

bool MoveWithoutChangingSides(OfficerId officer, CityId city) {
    // Binds only those who serve a force. A free officer may go to any city.
    if (IsOfficerServing(officer) && !IsCityOpenTo(city, GetOfficerForce(officer))) return false;
    const ForceId owner = GetCityOwner(city);
    MoveOfficerToCity(officer, city);
    // An officer who enters an unowned city may make it his force's. The owner from before the
    // move is compared so that the observer hears only of a real change.
    if (GetCityOwner(city) != owner) GetGameObserver().OnCityChangedHands(city);
    return true;
}

// A serving officer is freed directly in the target city. Anyone else is first revealed and taken
// out of training, if need be, and then moved.
bool ReleaseOfficerInto(OfficerId officer, CityId city) {
    if (IsOfficerRuler(officer)) return false;
    if (IsOfficerServing(officer)) {
        MakeOfficerFree(officer, city);
        return true;
    }
    if (IsOfficerUndiscovered(officer)) RevealOfficer(officer);
    if (IsOfficerInTraining(officer)) EndOfficerTraining(officer);
    MoveOfficerToCity(officer, city);
    return true;
}

bool BringIntoServiceOf(OfficerId officer, OfficerId lord) {
    const ForceId force = GetOfficerForce(lord);
    const CityId city = GetOfficerCity(lord);
    // The release stands last because it already changes the records: if the lord has no force or
    // does not hold his city, the officer remains untouched.
    if (IsNoForce(force) || GetCityOwner(city) != force || !ReleaseOfficerInto(officer, city)) return false;
    HireFreeOfficer(officer, city);
    return true;
}

void RemovePersonIfPresent(PersonId person) {
    const OfficerId officer = FindOfficerByPortrait(person);
    if (!IsNoOfficer(officer)) RemoveOfficerFromPlay(officer);
}

void RemoveEventPerson(PersonId person) {
    const OfficerId officer = FindOfficerByPortrait(person);
    if (IsNoOfficer(officer)) return;
    if (IsPlantedAgent(officer)) {
        // The master is read and told before the agent's mark is cleared and the officer is
        // removed.
        const ForceId master = GetOfficerHoldingForce(officer);
        if (IsPlayerForce(master)) Proclaim(std::nullopt, msg::kAgentDiesInEvent, GetForceRuler(master), officer);
        ClearPlantedAgent(officer);
    }
    RemoveOfficerFromPlay(officer);
}

}  // namespace tessaral
