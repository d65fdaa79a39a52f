/*
 * Moves officers out of service and back into it. Special persons and ill-matched vassals leave
 * weak rulers and become free, and free officers offer themselves to the owner of the city where
 * they stay. A free planted agent makes the same offer in order to get inside a foreign force, and
 * goes home to his true master when that fails. A player decides on an applicant himself, while a
 * computer force takes anyone but may see through an agent.
 */
#include "calendar/officers/service.h"

#include <algorithm>

#include "calendar/lots.h"
#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "messages/calendar/officers.h"

namespace tessaral {
namespace {

constexpr int kPrestigeBarringDesertion = 500;
constexpr int kLoyaltyBarringDesertion = 80;
constexpr int kLeastDistanceOfDeserter = 15;
constexpr std::size_t kMostWouldBeDeserters = 5;

constexpr int kSpecialPersonOfferChance = 5;
constexpr int kOfferChance = 50;
constexpr int kMostDistanceOfVolunteer = 10;
constexpr std::size_t kAgentsThatRouseSuspicion = 3;

void LeaveForce(OfficerId officer, Message<2> farewell) {
    // He speaks while he still has a ruler to address, since the next step sets him free.
    if (IsOfficerOfPlayerForce(officer)) Speak(officer, farewell, officer, GetOfficerRuler(officer));
    MakeOfficerFree(officer, PickRefuge(CollectAllCities(), GetOfficerForce(officer)));
}

int DistanceToRuler(OfficerId officer) { return GetCompatibilityDistance(officer, GetOfficerRuler(officer)); }

// Low loyalty alone is not enough: he must also be a poor match for his ruler.
bool MightDesert(OfficerId officer) {
    return !IsPlantedAgent(officer) && !IsSpecialPerson(officer) && !IsOfficerPledged(officer) &&
           GetOfficerLoyalty(officer) < kLoyaltyBarringDesertion &&
           DistanceToRuler(officer) >= kLeastDistanceOfDeserter;
}

void RollDesertion(ForceId force, int prestige) {
    OfficerList officers = CollectForceOfficersKeyed(OfficerFilter::kNonGovernors, force, MightDesert);
    // Chance picks the five, so that the order of the roster does not decide who may leave.
    if (officers.size() > kMostWouldBeDeserters) {
        ShuffleOfficerList(officers);
        officers.resize(kMostWouldBeDeserters);
    }
    for (OfficerId officer : officers) {
        // With loyalty 40 below the maximum, distance 30 and prestige 100 this makes 40 + 10 + 20
        // = 70, and 70 / 14 gives 5 percent.
        const int grievance = kMaxLoyalty - GetOfficerLoyalty(officer) + DistanceToRuler(officer) / 3 +
                              (kPrestigeBarringDesertion - prestige) / 20;
        // The first departure ends the round, so a force loses at most one deserter per call.
        if (ChancePercent(grievance / 14)) return LeaveForce(officer, msg::kDeserterTakesLeave);
    }
}

bool IsWillingToServe(OfficerId officer, ForceId force) {
    // A special person ignores both the force he shuns and his distance from the ruler.
    if (IsSpecialPerson(officer)) return ChancePercent(kSpecialPersonOfferChance);
    return GetOfficerShunnedForce(officer) != force && ChancePercent(kOfferChance) &&
           GetCompatibilityDistance(officer, GetForceRuler(force)) <= kMostDistanceOfVolunteer;
}

bool AskPlayerToHire(OfficerId officer, OfficerId ruler) {
    Speaker applicant(officer);
    applicant.SayBriefly(msg::kApplicantAsks, officer, ruler);
    const bool hired = Ask(msg::kAskHireApplicant, ruler);
    applicant.Say(hired ? msg::kApplicantHired : msg::kApplicantTurnedDown, officer, ruler);
    return hired;
}

/// An able man without a master is too good to be true.
bool DoesComputerHire(OfficerId officer, ForceId force) {
    if (!IsPlantedAgent(officer)) return true;
    // Three agents already in service, or kinship with the ruler who sent him, close the door
    // completely.
    const bool suspicious =
        CollectForceOfficersKeyed(OfficerFilter::kServing, force, IsPlantedAgent).size() >= kAgentsThatRouseSuspicion ||
        AreOfficersSameClan(officer, GetForceRuler(GetOfficerHoldingForce(officer)));
    // The abler the agent, the less he is believed. A best ability of 60 leaves 12000 - 7500 =
    // 4500 and a 67 percent chance, and from 96 on there is none.
    return ChancePercent(suspicious ? 0 : IntSqrt(std::max(12000 - 125 * GetOfficerBestAbility(officer), 0)));
}

bool OfferServiceToOwner(OfficerId officer, ForceId force) {
    const bool hired =
        IsPlayerForce(force) ? AskPlayerToHire(officer, GetForceRuler(force)) : DoesComputerHire(officer, force);
    if (hired) JoinForce(officer, force, GetOfficerCity(officer), JoinKind::kFromFreedom);
    return hired;
}

void SendAgentHome(OfficerId agent, CityId destination, Message<2, 1> news) {
    const ForceId force = GetOfficerHoldingForce(agent);
    // Noted before JoinForce moves him, because the news tells where he was.
    const CityId from = GetOfficerCity(agent);
    JoinForce(agent, force, destination, JoinKind::kFromFreedom);
    if (IsPlayerForce(force)) Tell(news, from, agent, GetForceRuler(force));
}

void RunAgentService(OfficerId agent, CityId city) {
    const ForceId holder = GetOfficerHoldingForce(agent);
    // With his master's force destroyed he has no home to return to, and he stays free where he
    // is.
    if (IsForceDestroyed(holder)) return;
    if (IsCityUnowned(city)) {
        SendAgentHome(agent, GetForceSeat(holder), msg::kAgentFindsCityEmpty);
    } else if (GetCityOwner(city) == holder) {
        SendAgentHome(agent, city, msg::kAgentFindsCityOurs);
    } else if (!OfferServiceToOwner(agent, GetCityOwner(city))) {
        SendAgentHome(agent, GetForceSeat(holder), msg::kAgentNotHired);
    }
}

void RunFreeOfficerService(OfficerId officer, CityId city) {
    // An agent skips IsWillingToServe, so neither chance nor a poor match keeps him from offering
    // himself.
    if (IsPlantedAgent(officer)) return RunAgentService(officer, city);
    const ForceId owner = GetCityOwner(city);
    if (!IsNoForce(owner) && IsWillingToServe(officer, owner)) OfferServiceToOwner(officer, owner);
}

}  // namespace

void RunSpecialPersonDepartures() {
    for (ForceId force : CollectAllForces()) {
        const OfficerList leaving = CollectForceOfficersKeyed(OfficerFilter::kVassals, force, [&](OfficerId officer) {
            // Prestige 700 gives 17 - 10 = 7 percent, and from 1190 on nobody leaves.
            return IsSpecialPerson(officer) && ChancePercent(17 - GetForcePrestige(force) / 70);
        });
        // Those who leave are all chosen before the first one goes, so the roster does not change
        // while it is being searched.
        for (OfficerId officer : leaving) LeaveForce(officer, msg::kHermitTakesLeave);
    }
}

void RunDesertionsFromWeakRulers() {
    for (ForceId force : CollectAllForces()) {
        const int prestige = GetForcePrestige(force);
        // This limit also keeps the prestige part of the grievance above zero.
        if (prestige < kPrestigeBarringDesertion) RollDesertion(force, prestige);
    }
}

void RunServiceOffers() {
    for (CityId city : AllCities()) {
        // An offer can take the officer off the free list or out of the city, so the loop runs
        // over a list collected beforehand.
        for (OfficerId officer : CollectCityOfficers(OfficerFilter::kFree, city)) RunFreeOfficerService(officer, city);
    }
}

}  // namespace tessaral
