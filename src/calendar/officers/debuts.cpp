/*
 * Brings officers into the game once they are due. Registered officers already hold a slot and
 * wait there on standby, while those of the scenario are read from its standby list at a cursor
 * that outlives the call. Both kinds look first for a relative in service, and a scenario officer
 * then for a ruler of his house. Whoever finds no host is hidden in a city. JoinOnDebut does the
 * work for those who do.
 */
#include "calendar/officers/debuts.h"

#include "calendar/presenter/narration.h"
#include "core/files/scenarios.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/officer_generation.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "framework/base/random.h"
#include "messages/calendar/officers.h"

namespace tessaral {
namespace {

constexpr int kAgeOfDebut = 15;

/// He greets his new lord: `(officer, ruler, relative)`.
using Greeting = Message<3>;

void JoinOnDebut(OfficerId officer, OfficerId host, Message<2> news, Greeting greeting) {
    const ForceId force = GetOfficerForce(host);
    const OfficerId ruler = GetForceRuler(force);
    SetOfficerStatus(officer, IsGiftedOfficer(officer) ? OfficerStatus::kStrategist : OfficerStatus::kOfficer);
    SetOfficerForce(officer, force);
    InsertOfficerIntoCity(GetOfficerCity(host), officer);
    // A distance of 30 from the ruler costs 15 points of loyalty.
    SetOfficerLoyalty(officer, kMaxLoyalty - GetCompatibilityDistance(ruler, officer) / 2);
    SetOfficerDuty(officer, Duty::kSpecial);
    SetOfficerDebutMode(officer, 0);
    if (!IsPlayerForce(force)) return;
    TellGoodNews(news, ruler, officer);
    Speak(officer, greeting, officer, ruler, FindOfficerByPortrait(GetOfficerRelative(officer)));
}

/// False when he has no relative in anybody's service.
bool JoinRelative(OfficerId officer) {
    // A relative is named by portrait and may not be in play.
    const OfficerId relative = FindOfficerByPortrait(GetOfficerRelative(officer));
    if (IsNoOfficer(relative)) return false;
    const auto join = [&](OfficerId host, Greeting greeting) {
        if (!IsNoOfficer(host)) JoinOnDebut(officer, host, msg::kKinsmanDebuts, greeting);
        return !IsNoOfficer(host);
    };
    // This test comes first because an agent also appears to serve the force he spies on. His
    // kinsman goes to the true master instead.
    if (IsPlantedAgent(relative)) return join(GetForceRuler(GetOfficerHoldingForce(relative)), msg::kAgentsKinGreets);
    if (IsOfficerInTraining(relative)) return join(GetOfficerRuler(relative), msg::kTraineesKinGreets);
    return IsOfficerServing(relative) && join(relative, msg::kKinsmanGreets);
}

void PlaceAsUndiscovered(OfficerId officer) { AddHiddenOfficerToCity(GetOfficerCity(officer), officer); }

/// In a game without blood relations he may turn up anywhere, and be anyone.
void PlaceAsStranger(OfficerId officer) {
    // Cities are numbered from 1. The city must be set before the next call, which reads it to
    // hide him there.
    SetOfficerCity(officer, CityId{RandomBelow(kCityCount) + 1});
    PlaceAsUndiscovered(officer);
    RandomizeOfficerTraits(officer);
}

void PlaceByDebutMode(OfficerId officer) {
    // A house of 0 matches nobody. The mark is kept in a local because it is cleared before the
    // rulers are searched.
    const int house = GetOfficerDebutMode(officer);
    SetOfficerDebutMode(officer, 0);
    for (ForceId force : CollectAllForces()) {
        const OfficerId ruler = GetForceRuler(force);
        if (house != 0 && GetOfficerDebutMode(ruler) == house)
            return JoinOnDebut(officer, ruler, msg::kAdmirerDebuts, msg::kAdmirerGreets);
    }
    PlaceAsUndiscovered(officer);
}

void PlaceRegisteredOfficer(OfficerId officer) {
    // When set, this flag turns blood relations off.
    if (TestFictionFlag(Fiction::kBloodRelations)) return PlaceAsStranger(officer);
    if (!JoinRelative(officer)) PlaceAsUndiscovered(officer);
}

void PlaceStandbyOfficer(OfficerId officer) {
    if (TestFictionFlag(Fiction::kBloodRelations)) {
        // PlaceAsStranger leaves the mark alone, whereas the other two ways clear it themselves.
        SetOfficerDebutMode(officer, 0);
        PlaceAsStranger(officer);
    } else if (!JoinRelative(officer)) {
        PlaceByDebutMode(officer);
    }
}

void DebutRegisteredOfficers() {
    OfficerList waiting;
    for (OfficerId officer : AllOfficers()) {
        if (IsOfficerOnStandby(officer) && GetOfficerAge(officer) >= kAgeOfDebut) waiting.push_back(officer);
    }
    // The eldest first, so that a son finds his father in play.
    SortOfficersByKey(waiting, GetOfficerBirthValue, SortOrder::kAscending);
    for (OfficerId officer : waiting) PlaceRegisteredOfficer(officer);
}

bool IsNextDebutDue() {
    // The cursor is checked before it is used to look up a year. Debuts go strictly in list order,
    // so an entry that is not yet due holds back those behind it.
    return GetStandbyCursor() < GetStandbyOfficerCount() &&
           GetYear() >= GetStandbyDebutYear(GetStandbyCursor()) + kStoredYearBase;
}

void DebutScenarioOfficers() {
    // Spares reading the standby list when nobody is due.
    if (!IsNextDebutDue()) return;
    const std::optional<std::vector<OfficerData>> standby = ReadStandbyOfficers(GetScenarioNumber());
    if (!standby) return;
    // The list that was read may be shorter than the stored count, hence the second bound.
    for (; IsNextDebutDue() && GetStandbyCursor() < std::ssize(*standby); AdvanceStandbyCursor()) {
        const OfficerId slot = FindFreeOfficerSlot();
        // The cursor has not moved yet, so this officer is tried again at the next call.
        if (IsNoOfficer(slot)) return;
        // The record must be filled before the placing, which reads his city, relative and house
        // from it.
        CopyOfficerFromBuffers(slot, (*standby)[GetStandbyCursor()]);
        ResetOfficerExtra(slot);
        PlaceStandbyOfficer(slot);
    }
}

}  // namespace

void DebutStandbyOfficers() {
    // Registered officers go first, so a scenario officer can already find one of them as a
    // relative in service.
    if (TestStateFlag(StateFlag::kRegisteredOfficers)) DebutRegisteredOfficers();
    DebutScenarioOfficers();
}

}  // namespace tessaral
