/*
 * Judges proposals of alliance and of joint attack for a computer ruler, and applies the answers.
 * Each judgement first rules out hopeless cases, then works out a percentage from the gift, the
 * hostility and the envoy's politics, and finally rolls against it. An empty chance means refusal
 * without a roll, whereas 0 is still a chance handed to the roll. The Conclude functions take the
 * answer as given, so they also serve when something other than these judgements decides.
 */
#include "strategy/rules/treaties.h"

#include <algorithm>
#include <optional>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/relations.h"
#include "core/rules/strength.h"
#include "strategy/rules/armies.h"
#include "strategy/rules/reach.h"

namespace tessaral {
namespace {

constexpr int kMostHostilityForTreaty = 80;
constexpr int kMostHostilityWithoutGift = 10;
constexpr int kLeastPoliticsWithoutGift = 80;
constexpr int kLongestAllianceWithoutGift = 12;
constexpr int kJointOperationMonths = 3;
constexpr int kResentmentOfRefusedAlliance = 10;
constexpr int kResentmentOfRefusedOperation = 5;
constexpr int kGoodwillOfJointOperation = 5;
constexpr int kJointOperationExperience = 400;
constexpr int kRefusedExperience = 100;

bool IsTooHostile(const DiplomacyProposal& proposal) {
    return GetHostilityToEnvoy(proposal) > kMostHostilityForTreaty || IsEnvoyOfMainEnemy(proposal);
}

/// Words alone move only a much weaker friend, and less so when his adviser sees through them.
std::optional<int> ChanceWithoutGift(const DiplomacyProposal& proposal) {
    const int politics = GetOfficerPolitics(proposal.envoy);
    if (GetHostilityToEnvoy(proposal) > kMostHostilityWithoutGift || politics < kLeastPoliticsWithoutGift) return {};
    if (ForceMilitaryPower(proposal.target) > ForceMilitaryPower(GetOfficerForce(proposal.envoy)) / 2) return {};
    // An envoy with politics 90 has a chance of 90 against a ruler without an adviser, but 30
    // against one who has one.
    return IsNoOfficer(GetForceAdvisor(proposal.target)) ? politics : politics / 3;
}

// Gift and politics each count by half. Half the expected gift, politics 80 and reluctance 40 give
// 25 + 40 - 40 = 25. The floor keeps a poor offer from going below zero.
int ChanceWithGift(const DiplomacyProposal& proposal, int expected, int reluctance) {
    const int share = MulDiv(ValueOfGift(proposal.gift), kPercent, expected);
    return std::max(share / 2 + GetOfficerPolitics(proposal.envoy) / 2 - reluctance, 0);
}

std::optional<int> AllianceChance(const DiplomacyProposal& proposal) {
    const int gift = ValueOfGift(proposal.gift);
    if (gift == 0) {
        if (proposal.months > kLongestAllianceWithoutGift) return {};
        if (!DoForcesShareBorder(GetOfficerForce(proposal.envoy), proposal.target)) return {};
        return ChanceWithoutGift(proposal);
    }
    // Hostility 20 for 12 months expects 3 * 21 * 12 + 1,950 = 2,706. Less than a fifth of that,
    // 541, is refused outright.
    const int expected = 3 * (GetHostilityToEnvoy(proposal) + 1) * proposal.months + 1950;
    if (gift < PercentOf(expected, 20)) return {};
    // Meeting the expectation makes the chance 100 percent, whatever the envoy's politics.
    return gift >= expected ? kPercent : ChanceWithGift(proposal, expected, 40);
}

std::optional<int> JointOperationChance(const DiplomacyProposal& proposal) {
    const int gift = ValueOfGift(proposal.gift);
    if (gift == 0) {
        // Without a gift, the two must already have the same main enemy.
        if (GetForceMainEnemy(GetOfficerForce(proposal.envoy)) != GetForceMainEnemy(proposal.target)) return {};
        return ChanceWithoutGift(proposal);
    }
    // Hostility 20 expects (30 + 30) * 45 = 2,700, and less than 810 is refused outright. Unlike
    // an alliance, the full sum is no certainty: with politics 80 it gives 50 + 40 - 30 = 60.
    const int expected = (GetHostilityToEnvoy(proposal) * 3 / 2 + 30) * 45;
    if (gift < PercentOf(expected, 30)) return {};
    return ChanceWithGift(proposal, expected, 30);
}

// Asks whether any officer could march from the force's own cities near the target; without one, a
// promise to join would be empty.
bool CanMarchOn(ForceId force, CityId city) {
    return !ListArmyCandidates(ArmyFilter::kAnybody, city, ListOwnCitiesNearCity(force, city)).empty();
}

}  // namespace

bool ComputerAcceptsAlliance(const DiplomacyProposal& proposal) {
    if (IsTooHostile(proposal)) return false;
    const std::optional<int> chance = AllianceChance(proposal);
    return chance && RollAcceptance(std::min(*chance, kPercent), proposal);
}

void ConcludeAlliance(ForceId proposer, const DiplomacyProposal& proposal, bool accepted) {
    const ForceId target = proposal.target;
    const int months = proposal.months;
    if (accepted) {
        SetAlliance(proposer, target, months);
        // A longer treaty eases more: 12 months give 14, 60 months give 30.
        EaseMutualHostility(proposer, target, months / 3 + 10);
        TransferProposalGift(proposer, proposal);
        // Each side's objective is adjusted in the light of the other's. The second call reads the
        // target's objective after the first has run, so swapping them could change the result.
        ObjectiveAllianceMade(target, months, GetForceObjective(proposer));
        ObjectiveAllianceMade(proposer, months, GetForceObjective(target));
    } else {
        AddForceHostility(proposer, target, kResentmentOfRefusedAlliance);
    }
    // An alliance of 12 months earns (12 + 50) * 8 = 496 experience, a refusal 100.
    FinishEmbassy(proposer, proposal.envoy, kAllianceVigour, accepted ? (months + 50) * 8 : kRefusedExperience);
}

bool WouldAttackOwnAlly(const DiplomacyProposal& proposal) {
    return AreForcesAllied(proposal.target, GetCityOwner(proposal.city));
}

bool ComputerAcceptsJointOperation(const DiplomacyProposal& proposal) {
    if (IsTooHostile(proposal) || WouldAttackOwnAlly(proposal)) return false;
    // The target will not march beside a force allied with its own main enemy.
    if (AreForcesAllied(GetOfficerForce(proposal.envoy), GetForceMainEnemy(proposal.target))) return false;
    const std::optional<int> chance = JointOperationChance(proposal);
    // The search for marchers waits until a chance exists, and the roll until everything else is
    // settled.
    return chance && CanMarchOn(proposal.target, proposal.city) && RollAcceptance(*chance, proposal);
}

void ConcludeJointOperation(ForceId proposer, const DiplomacyProposal& proposal, bool accepted) {
    if (accepted) {
        EaseMutualHostility(proposer, proposal.target, kGoodwillOfJointOperation);
        SetJointOpPartner(proposer, proposal.target);
        SetJointOpTarget(proposer, proposal.city);
        // Recorded as of the agreement, apart from the city itself, whose owner may change later.
        SetJointOpTargetOwner(proposer, GetCityOwner(proposal.city));
        SetJointOpMonths(proposer, kJointOperationMonths);
        // Only set aside as a promise here, whereas an alliance hands its gift over at once.
        StorePromisedGift(proposer, proposal.gift);
    } else {
        ResetForceRequests(proposer);
        AddForceHostility(proposer, proposal.target, kResentmentOfRefusedOperation);
    }
    FinishEmbassy(proposer, proposal.envoy, kJointOperationVigour,
                  accepted ? kJointOperationExperience : kRefusedExperience);
}

}  // namespace tessaral
