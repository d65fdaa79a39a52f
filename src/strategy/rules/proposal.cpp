/*
 * Holds the steps that proposals to another ruler have in common: pricing a gift, handing it over
 * or noting it as a promise, choosing an envoy, rolling the answer and closing the embassy. A gift
 * moves between the treasuries of the two forces, but a treasure passes from ruler to ruler. The
 * hostility read here is the target's towards the envoy's force, which is kept apart from the
 * feeling the other way.
 */
#include "strategy/rules/proposal.h"

#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/turn_random.h"

namespace tessaral {
namespace {

constexpr int kTreasureValue = 6000;
constexpr int kImperialSealValue = 10000;

int ValueOfTreasure(ItemId treasure) {
    if (IsNoItem(treasure)) return 0;
    return treasure == item::kImperialSeal ? kImperialSealValue : kTreasureValue;
}

}  // namespace

int ValueOfGift(const Gift& gift) {
    // The added 4 keeps the divisor above zero however low the rate is. At a rate of 30, 14
    // provisions count as one gold, so a gift of 1400 is worth 100.
    const int provisions_per_gold = GetProvisionsBuyRate() / 3 + 4;
    return WrapU16(gift.gold + gift.provisions / provisions_per_gold + ValueOfTreasure(gift.treasure));
}

std::vector<GiftKind> ListGiftKinds(ForceId force) {
    std::vector<GiftKind> kinds;
    if (GetForceGold(force) > 0) kinds.push_back(GiftKind::kGold);
    if (GetForceProvisions(force) > 0) kinds.push_back(GiftKind::kProvisions);
    // A force has no items of its own to give; its ruler's set is asked, where 0 means that he
    // owns none.
    if (GetOfficerItemSet(GetForceRuler(force)) != 0) kinds.push_back(GiftKind::kItem);
    return kinds;
}

void TransferProposalGift(ForceId proposer, const DiplomacyProposal& proposal) {
    const Gift& gift = proposal.gift;
    SubForceGold(proposer, gift.gold);
    AddForceGold(proposal.target, gift.gold);
    SubForceProvisions(proposer, gift.provisions);
    AddForceProvisions(proposal.target, gift.provisions);
    if (!IsNoItem(gift.treasure) && DoesOfficerOwnItem(GetForceRuler(proposer), gift.treasure)) {
        GiveItem(gift.treasure, GetForceRuler(proposal.target));
    }
}

void StorePromisedGift(ForceId proposer, const Gift& gift) {
    const auto promise = [proposer](GiftKind kind, int what) {
        SetForceGiftKind(proposer, kind);
        SetForceGift(proposer, what);
    };
    // The force has room for one kind and one number, so the first match wins. Gold comes last
    // because it also serves as the fallback: an empty gift is stored as 0 gold.
    if (gift.gold == 0 && gift.provisions != 0) return promise(GiftKind::kProvisions, gift.provisions);
    if (gift.gold == 0 && !IsNoItem(gift.treasure)) return promise(GiftKind::kItem, gift.treasure.number());
    promise(GiftKind::kGold, gift.gold);
}

OfficerList ListEnvoys(ForceId force, int vigour, TiredOfficers tired) {
    return ListForceOfficersForTask(force, {vigour, Duty::kDiplomacy, tired});
}

int GetHostilityToEnvoy(const DiplomacyProposal& proposal) {
    return GetForceHostility(proposal.target, GetOfficerForce(proposal.envoy));
}

bool IsEnvoyOfMainEnemy(const DiplomacyProposal& proposal) {
    return GetForceMainEnemy(proposal.target) == GetOfficerForce(proposal.envoy);
}

bool RollAcceptance(int chance, const DiplomacyProposal& proposal) {
    // The gift is not part of the roll's key, so a better one can help only through a higher
    // chance.
    return TurnChancePercent(chance, proposal.envoy, GetForceRuler(proposal.target));
}

void EaseMutualHostility(ForceId a, ForceId b, int amount) {
    SubForceHostility(a, b, amount);
    SubForceHostility(b, a, amount);
}

void FinishEmbassy(ForceId proposer, OfficerId envoy, int vigour, int experience) {
    if (!IsOfficerDead(envoy)) OfficerPerformTask(envoy, vigour, experience);
    UseForceCommands(proposer, 1);
}

}  // namespace tessaral
