/*
 * Completes a new game in three stages whose order matters. Founding the new forces gives their
 * followers a living status, which keeps them out of the second stage, where registered officers
 * still marked dead are placed to wait. The fictional mode comes last and passes over the dead, so
 * it reaches those officers only once they have been placed.
 */
#include "app/opening/new_game.h"

#include "app/opening/fictional_mode.h"
#include "core/game_observer.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/force_life.h"
#include "core/rules/ordering.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kSoldiersOfRuler = 10000;
constexpr int kSoldiersOfFollower = 2000;
constexpr int kSoldiersPerAmbition = 200;
constexpr int kLeastReputation = 300;
constexpr int kReputationSpread = 200;
constexpr int kLeastCityLoyalty = 60;
constexpr int kCityLoyaltySpread = 10;

// Integer division drops the last digit of the large attributes. Intelligence 85 and calm 5 give
// (8 + 5 + 15) * 200 = 5,600 gold; war 90 and valour 6 give (9 + 6 + 20) * 500 = 17,500
// provisions.
void EndowForce(ForceId force, OfficerId ruler, int reputation) {
    SetForceReputation(force, reputation);
    SetForceGold(force, (GetOfficerIntelligence(ruler) / 10 + GetOfficerCalm(ruler) + 15) * 200);
    SetForceProvisions(force, (GetOfficerWar(ruler) / 10 + GetOfficerValour(ruler) + 20) * 500);
}

void SetUpNewOfficer(OfficerId officer, ForceId force) {
    const OfficerId ruler = GetForceRuler(force);
    const int reputation = kLeastReputation + RandomBelow(kReputationSpread + 1);
    const int soldiers = officer == ruler ? kSoldiersOfRuler : kSoldiersOfFollower;
    const int training = (GetOfficerWar(officer) + GetOfficerIntelligence(officer)) / 10 + 40;

    ResetOfficerExtra(officer);
    // With ambition 10 a ruler starts with 12,000 soldiers and a follower with 4,000.
    SetOfficerSoldiers(officer, soldiers + GetOfficerAmbition(officer) * kSoldiersPerAmbition);
    SetOfficerTraining(officer, training);
    // War 70 and intelligence 80 give training 55; with valour 6, morale is then 12 + 110 / 3 =
    // 48.
    SetOfficerMorale(officer, GetOfficerValour(officer) * 2 + 2 * training / 3);
    // Every three points of distance from the ruler cost one of loyalty: a distance of 30 takes
    // off 10.
    SetOfficerLoyalty(officer, kMaxLoyalty - GetCompatibilityDistance(officer, ruler) / 3);
    if (officer == ruler) EndowForce(force, ruler, reputation);
}

void EnlistFollowers(ForceId force, CityId city, OfficerList followers) {
    for (OfficerId follower : followers) {
        SetOfficerStatus(follower, IsGiftedOfficer(follower) ? OfficerStatus::kStrategist : OfficerStatus::kOfficer);
        SetOfficerForce(follower, force);
        InsertOfficerIntoCity(city, follower);
        SetUpNewOfficer(follower, force);
    }
    // The list is a copy, so sorting it leaves the player's choice alone. Without followers no
    // advisor is set here.
    SortOfficersByAttribute(followers, OfficerAttribute::kIntelligence);
    if (!followers.empty()) SetForceAdvisor(force, followers.front());
}

void CreateNewForce(ForceId force, const OfficerList& followers) {
    // The force must already have its ruler, and the ruler his city, before this is called.
    const OfficerId ruler = GetForceRuler(force);
    const CityId city = GetOfficerCity(ruler);
    InstallNewRuler(force, ruler);
    SetUpNewOfficer(ruler, force);
    TransferCity(city, force);
    InsertOfficerIntoCity(city, ruler);
    GetGameObserver().OnCityChangedHands(city);
    EnlistFollowers(force, city, followers);
    // Gives 60 to 69; unlike the reputation draw, this one has no + 1, so 70 is left out.
    SetCityLoyalty(city, kLeastCityLoyalty + RandomBelow(kCityLoyaltySpread));
}

/// Those who are left out stay as they were read: empty slots.
void PlaceRegisteredOfficers() {
    if (!TestStateFlag(StateFlag::kRegisteredOfficers)) return;
    OfficerList officers;
    for (OfficerId officer : RegisteredOfficerSlots()) {
        // Charm above zero tells a filled slot from an unused one, and the dead status tells that
        // nobody has enlisted the officer.
        if (GetOfficerCharm(officer) > 0 && IsOfficerDead(officer)) officers.push_back(officer);
    }
    SortOfficersByAttribute(officers, OfficerAttribute::kAge);
    for (OfficerId officer : officers) {
        SetOfficerStatus(officer, OfficerStatus::kStandby);
        SetOfficerCity(officer, DrawAnyCity());
        SetOfficerDuty(officer, Duty::kSpecial);
        SetOfficerForce(officer, kNoForce);
        ResetOfficerExtra(officer);
    }
}

}  // namespace

void SetUpNewGame(const NewForceList& new_forces) {
    for (const auto& [force, followers] : new_forces) CreateNewForce(force, followers);
    PlaceRegisteredOfficers();
    ApplyFictionalMode();
}

}  // namespace tessaral
