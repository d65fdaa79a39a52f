/*
 * Decides and settles two kinds of embassy: a gift of goodwill and a request for aid. For each,
 * one function gives the computer's answer and another applies the result, moving goods, changing
 * hostility and charging the envoy. They share the relation flag, which a force that gave aid
 * holds against the one that received it. While it stands, the computer grants that receiver no
 * more aid.
 */
#include "strategy/rules/favours.h"

#include <algorithm>

#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/relations.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kSmallestGoodwillGift = 320;
constexpr int kHostilityBarringAid = 80;
constexpr int kGoldToSpare = 5000;
constexpr int kProvisionsToSpare = 20000;
constexpr int kMostGoldAid = 4000;
constexpr int kMostProvisionsAid = 20000;
constexpr int kGoodwillOfGiving = 5;
constexpr int kResentmentOfSpurnedGift = 10;
constexpr int kResentmentOfRefusedAid = 5;
constexpr int kGoodwillExperience = 300;
constexpr int kAidExperience = 400;
constexpr int kRefusedExperience = 50;

/// By how much a gift lowers hostility: the deeper the grudge, the less.
int Gratitude(const Gift& gift, int hostility) { return ValueOfGift(gift) / ((hostility + 60) * 2); }

// Gold is given only if it is preferred and there are 5000 of it; otherwise provisions go, even
// when gold was drawn. With 10000 gold and hostility 20, the aid is 80 percent of 2000, so 1600,
// plus 0 to 999.
Gift DrawAid(ForceId giver, int hostility) {
    const int gold = GetForceGold(giver);
    const int provisions = GetForceProvisions(giver);
    const bool prefers_gold = ChancePercent(50) || provisions < kProvisionsToSpare;
    const int generosity = kPercent - hostility;
    if (prefers_gold && gold >= kGoldToSpare) {
        return {.gold = PercentOf(std::min(gold / 5, kMostGoldAid), generosity) + RandomBelow(1000)};
    }
    return {.provisions = PercentOf(std::min(provisions / 5, kMostProvisionsAid), generosity) + RandomBelow(5000)};
}

}  // namespace

// At hostility 30 the ruler expects (45 + 15) * 35 = 2100, and turns down less than 420 outright.
// A gift of 1050 from an envoy with politics 80 gives a chance of 16 + 50 = 66 percent. At
// hostility 0 he still expects 525, so the division is sound.
bool ComputerAcceptsGoodwill(const DiplomacyProposal& proposal) {
    const int gift = ValueOfGift(proposal.gift);
    const int expected = (GetHostilityToEnvoy(proposal) * 3 / 2 + 15) * 35;
    if (gift < kSmallestGoodwillGift || gift < PercentOf(expected, 20)) return false;
    const int chance = GetOfficerPolitics(proposal.envoy) / 5 + MulDiv(gift, kPercent, expected);
    return RollAcceptance(std::min(chance, kPercent), proposal);
}

void ConcludeGoodwill(ForceId proposer, const DiplomacyProposal& proposal, bool accepted) {
    const ForceId target = proposal.target;
    if (accepted) {
        SubForceHostility(proposer, target, kGoodwillOfGiving);
        SubForceHostility(target, proposer, Gratitude(proposal.gift, GetForceHostility(target, proposer)));
        TransferProposalGift(proposer, proposal);
        // The flag is the target's claim for aid it once gave to the proposer, so an accepted gift
        // pays the debt off.
        ClearRelationFlag(target, proposer);
    } else {
        AddForceHostility(proposer, target, kResentmentOfSpurnedGift);
    }
    FinishEmbassy(proposer, proposal.envoy, kGoodwillVigour, accepted ? kGoodwillExperience : kRefusedExperience);
}

bool IsTooPoorToAid(ForceId force) {
    return GetForceGold(force) < kGoldToSpare && GetForceProvisions(force) < kProvisionsToSpare;
}

bool ComputerAcceptsAid(const DiplomacyProposal& proposal) {
    const ForceId asker = GetOfficerForce(proposal.envoy);
    const ForceId giver = proposal.target;
    const int hostility = GetHostilityToEnvoy(proposal);
    if (IsEnvoyOfMainEnemy(proposal) || hostility >= kHostilityBarringAid) return false;
    // The flag here means that the asker still owes this giver for earlier aid.
    if (IsTooPoorToAid(giver) || HasRelationFlag(giver, asker)) return false;
    if (GetForceGold(giver) < GetForceGold(asker) || GetForceProvisions(giver) < GetForceProvisions(asker))
        return false;
    return RollAcceptance(kPercent - hostility, proposal);
}

Gift GiveAid(ForceId receiver, ForceId giver) {
    // If the giver itself owed the receiver, this aid is the repayment and leaves no new debt.
    // Otherwise the giver now holds a claim on the receiver.
    if (HasRelationFlag(receiver, giver)) {
        ClearRelationFlag(receiver, giver);
    } else {
        SetRelationFlag(giver, receiver);
    }
    const int hostility = GetForceHostility(giver, receiver);
    const Gift aid = DrawAid(giver, hostility);
    TransferProposalGift(giver, {.target = receiver, .gift = aid});
    SubForceHostility(receiver, giver, Gratitude(aid, hostility));
    return aid;
}

void ConcludeAid(ForceId proposer, DiplomacyProposal& proposal, bool accepted) {
    if (accepted) {
        proposal.gift = GiveAid(proposer, proposal.target);
    } else {
        AddForceHostility(proposer, proposal.target, kResentmentOfRefusedAid);
    }
    FinishEmbassy(proposer, proposal.envoy, kAidVigour, accepted ? kAidExperience : kRefusedExperience);
}

}  // namespace tessaral
