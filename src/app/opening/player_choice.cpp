/*
 * Marks a scenario's forces as players' and founds or dissolves forces for registered officers who
 * are not serving. Marks, rulers and cities go straight into the game records, while `new_forces_`
 * holds just the followers, and a key in it is what tells a new force from one of the scenario. A
 * founding runs through `FindFreeForce`, `FoundForce` and then `SetFollowers`; `Toggle` on such a
 * force takes it all back through `Dissolve`.
 */
#include "app/opening/player_choice.h"

#include <algorithm>

#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"

namespace tessaral {
namespace {

constexpr int kAgeOfMajority = 15;

/// An unused slot has no charm, and an officer who has been chosen already has a status.
OfficerList ListUnplacedOfficers() {
    OfficerList officers;
    for (OfficerId officer : RegisteredOfficerSlots()) {
        if (GetOfficerCharm(officer) > 0 && !IsOfficerServing(officer)) officers.push_back(officer);
    }
    return officers;
}

bool IsTooYoung(OfficerId officer) { return GetOfficerAge(officer) < kAgeOfMajority; }

}  // namespace

int PlayerChoice::PlayerCount() const {
    const ForceList forces = CollectAllForces();
    return static_cast<int>(std::count_if(forces.begin(), forces.end(), IsPlayerForce));
}

bool PlayerChoice::HasRoomForPlayer() const { return PlayerCount() < kMaxPlayers; }

// Once `kMaxPlayers` is reached, a computer's force stays as it is, without a message; a player's
// force can be given back at any count.
void PlayerChoice::Toggle(ForceId force) {
    if (IsPlayerForce(force)) {
        ClearForcePlayer(force);
        if (new_forces_.contains(force)) Dissolve(force);
    } else if (HasRoomForPlayer()) {
        SetForcePlayer(force);
    }
}

OfficerList PlayerChoice::ListCandidates() {
    OfficerList officers = ListUnplacedOfficers();
    std::erase_if(officers, IsTooYoung);
    return officers;
}

bool PlayerChoice::IsAnyCandidateTooYoung() {
    const OfficerList officers = ListUnplacedOfficers();
    return std::any_of(officers.begin(), officers.end(), IsTooYoung);
}

ForceId PlayerChoice::FindFreeForce() {
    for (ForceId force : AllForces()) {
        if (IsForceDestroyed(force)) return force;
    }
    return kNoForce;
}

ForceId PlayerChoice::FoundForce(OfficerId ruler, CityId base) {
    const ForceId force = FindFreeForce();
    SetForceRequestCity(force, kNoCity);
    SetForceRuler(force, ruler);
    SetOfficerStatus(ruler, OfficerStatus::kRuler);
    SetOfficerCity(ruler, base);
    TransferCity(base, force);
    SetForcePlayer(force);
    // The empty entry already marks the force as new, so that `Toggle` can dissolve it before it
    // has any followers.
    new_forces_[force] = {};
    return force;
}

void PlayerChoice::SetFollowers(ForceId force, const OfficerList& followers) {
    for (OfficerId follower : followers) SetOfficerStatus(follower, OfficerStatus::kOfficer);
    new_forces_[force] = followers;
}

void PlayerChoice::Dissolve(ForceId force) {
    // The base is known here only through the ruler's record, so the city is released before that
    // record loses it. The followers are likewise read before their entry is erased.
    const OfficerId ruler = GetForceRuler(force);
    SetOfficerStatus(ruler, OfficerStatus::kDead);
    TransferCity(GetOfficerCity(ruler), kNoForce);
    SetForceRuler(force, kNoOfficer);
    SetOfficerCity(ruler, kNoCity);
    for (OfficerId follower : new_forces_[force]) SetOfficerStatus(follower, OfficerStatus::kDead);
    new_forces_.erase(force);
}

}  // namespace tessaral
