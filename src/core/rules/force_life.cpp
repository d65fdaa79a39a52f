/*
 * Sets up a force in a slot, empties the slot again and reports the end of the game. Founding and
 * destroying both go through ClearForce, which gives up the cities, calls off dealings with other
 * forces and wipes the record last. The ruler count rises in InstallNewRuler and falls in
 * EliminateForce; ClearForce leaves it alone, so whoever calls ClearForce by itself has to keep
 * the count right.
 */
#include "core/rules/force_life.h"

#include "core/game_observer.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"

namespace tessaral {
namespace {

constexpr int kHostilityBetweenStrangers = 40;

void ReleaseAbsentOfficers(ForceId force) {
    for (OfficerId trainee : CollectForceOfficers(OfficerFilter::kTrainees, force)) EndOfficerTraining(trainee);
    // The search covers the officers of all forces and the free ones, because a planted agent need
    // not belong to the force that planted him.
    for (OfficerId officer : CollectAllOfficers(OfficerFilter::kServingOrFree)) {
        if (!IsPlantedAgentOf(officer, force)) continue;
        ClearPlantedAgent(officer);
        SetOfficerHoldingForce(officer, kNoForce);
    }
}

void CancelJointDevelopment(ForceId force) {
    const ForceId partner = GetDevPartner(force);
    GetForceRecord(force).development = {};
    GetForceRecord(partner).development = {};
    if (IsPlayerForce(partner)) GetGameObserver().OnJointDevelopmentCancelled(GetForceRuler(partner));
}

void CutTiesTo(ForceId gone) {
    for (ForceId other : CollectAllForces()) {
        if (GetJointOpPartner(other) == gone) ResetForceRequests(other);
        if (GetForceMainEnemy(other) == gone) SetForceMainEnemy(other, kNoForce);
        SetAlliance(gone, other, 0);
        if (IsPlayerForce(other)) CloseObjectivesOnForce(gone, GetForceObjective(other));
    }
}

}  // namespace

void InstallNewRuler(ForceId force, OfficerId ruler) {
    ResignAsAdvisor(ruler);
    // Clearing comes first: it wipes the record, so what is set for the new force before it would
    // be lost.
    ClearForce(force);

    SetOfficerForce(ruler, force);
    SetForceRuler(force, ruler);
    SetOfficerGeneralRank(ruler, kNoRank);
    SetOfficerStatus(ruler, OfficerStatus::kRuler);
    SetOfficerDuty(ruler, Duty::kOfRuler);
    SetRulerCount(GetRulerCount() + 1);

    for (ForceId other : AllForces()) {
        SetForceHostility(force, other, kHostilityBetweenStrangers);
        SetForceHostility(other, force, kHostilityBetweenStrangers);
    }
}

void ClearForce(ForceId force) {
    for (CityId city : ListForceCityChain(force)) {
        TransferCity(city, kNoForce);
        GetGameObserver().OnCityChangedHands(city);
    }
    ReleaseAbsentOfficers(force);
    CancelJointDevelopment(force);
    CutTiesTo(force);

    // Its name and its grudges stay in the slot.
    ForceRecord& record = GetForceRecord(force);
    // Members not named here fall back to their defaults, so a new field that must outlive the
    // force has to be listed.
    record = {.reputation = record.reputation, .main_enemy = record.main_enemy, .hostility = record.hostility};
}

void EliminateForce(ForceId force) {
    // Noted now, because ClearForcePlayer runs before the game-over test needs the answer.
    const bool was_player = IsPlayerForce(force);
    SetRulerCount(SubFloorZero(GetRulerCount(), 1));
    ClearForcePlayer(force);
    ClearForce(force);

    const bool no_force_left = CollectAllForces().empty();
    if (no_force_left || (was_player && IsNoPlayerForceLeft())) GetGameObserver().OnGameOver(no_force_left);
}

bool CheckCommandsLeft(ForceId force) {
    if (GetForceCommandsLeft(force) > 0) return true;
    GetGameObserver().OnNoCommandsLeft();
    return false;
}

}  // namespace tessaral
