/*
 * Finds what a force could develop with an ally, decides whether a computer's force agrees, and
 * carries out the answer. The lists look at the treaty's length and the proposer's means, while
 * the other side's means are weighed when the computer decides. ConcludeJointDevelopment takes
 * that answer as a flag and does not test the conditions again, so they must hold before it is
 * called.
 */
#include "strategy/rules/joint_development.h"

#include <algorithm>

#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"

namespace tessaral {
namespace {

constexpr int kGoodwillOfSharedWork = 5;
constexpr int kResentmentOfRefusal = 5;
constexpr int kAgreedExperience = 400;
constexpr int kRefusedExperience = 50;
constexpr int kHostilityBarringDevelopment = 80;

bool IsAlliedLongEnough(ForceId force, ForceId partner, Weapon weapon) {
    return GetAllianceMonths(force, partner) >= WeaponDevMonths(weapon);
}

// Sets up one side only, so an agreement needs two calls with the forces swapped.
void BeginDevelopment(ForceId force, ForceId partner, Weapon weapon) {
    SubForceGold(force, WeaponDevCost(weapon));
    SetForceDevMonths(force, WeaponDevMonths(weapon));
    SetForceDevWeapon(force, weapon);
    SetDevPartner(force, partner);
    ObjectiveJointDevelopment(partner, weapon, GetForceObjective(force));
}

}  // namespace

std::optional<Weapon> NextNewWeapon(ForceId force) {
    for (Weapon weapon : kAllWeapons) {
        if (!ForceKnowsWeapon(force, weapon)) return weapon;
    }
    return std::nullopt;
}

ForceList ListDevelopmentPartners(ForceId force, Weapon weapon) {
    return CollectForcesKeyed(ForceFilter::kAllied, force,
                              [&](ForceId ally) { return IsAlliedLongEnough(force, ally, weapon); });
}

std::vector<Weapon> ListDevelopableWeapons(ForceId force, ForceId partner) {
    std::vector<Weapon> weapons;
    for (Weapon weapon : kAllWeapons) {
        if (ForceKnowsWeapon(force, weapon) || WeaponDevCost(weapon) > GetForceGold(force)) continue;
        // The partner's gold and knowledge play no part here, so a weapon in this list can still
        // be refused.
        if (IsAlliedLongEnough(force, partner, weapon)) weapons.push_back(weapon);
    }
    return weapons;
}

bool ComputerAcceptsJointDevelopment(const DiplomacyProposal& proposal) {
    const ForceId target = proposal.target;
    const int hostility = GetHostilityToEnvoy(proposal);
    if (IsEnvoyOfMainEnemy(proposal) || hostility >= kHostilityBarringDevelopment) return false;
    // A force has one development at a time, and a second would overwrite its weapon, months and
    // partner.
    if (ForceKnowsWeapon(target, proposal.weapon) || !IsNoForce(GetDevPartner(target))) return false;
    // It wants half as much again in hand: at a cost of 9000 it needs 13500.
    if (GetForceGold(target) < WeaponDevCost(proposal.weapon) * 3 / 2) return false;
    // An envoy with politics 80 against a hostility of 30 brings 50 to the roll.
    return RollAcceptance(std::max(GetOfficerPolitics(proposal.envoy) - hostility, 0), proposal);
}

void ConcludeJointDevelopment(ForceId proposer, const DiplomacyProposal& proposal, bool accepted) {
    if (accepted) {
        EaseMutualHostility(proposer, proposal.target, kGoodwillOfSharedWork);
        BeginDevelopment(proposer, proposal.target, proposal.weapon);
        BeginDevelopment(proposal.target, proposer, proposal.weapon);
    } else {
        // Only the proposer's hostility grows here, whereas an agreement eases it on both sides.
        AddForceHostility(proposer, proposal.target, kResentmentOfRefusal);
    }
    FinishEmbassy(proposer, proposal.envoy, kJointDevelopmentVigour, accepted ? kAgreedExperience : kRefusedExperience);
}

}  // namespace tessaral
