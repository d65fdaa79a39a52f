/*
 * Changes the loyalty, possessions, rank and service of a force's officers, and charges the force
 * for it. Loyalty gained or lost depends partly on how well an officer suits his ruler, which
 * GetAffinity turns into a small number. Taking a treasure can lead on to NurseGrudge or
 * ReleaseFromForce, and a release costs the force reputation.
 */
#include "strategy/rules/personnel.h"

#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/records/ranks.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"

namespace tessaral {
namespace {

constexpr int kLoyaltyOfTreasure = 15;
constexpr int kGrudgeOfConfiscation = 30;
constexpr int kShameOfRelease = 6;
constexpr int kMostHonourToResent = 5;
constexpr int kLeastAmbitionToResent = 10;
constexpr std::size_t kMaxDrunkards = 3;

/// 0 for opposite natures, up to 15 for kindred spirits.
int GetAffinity(OfficerId officer, OfficerId ruler) {
    // Five steps of distance cost one point. GiveGoldReward divides by 17 less this value, so it
    // must stay below 17.
    return (kCompatibilityCircle / 2 - GetCompatibilityDistance(officer, ruler)) / 5;
}

}  // namespace

void NurseGrudge(OfficerId officer) {
    if (GetOfficerHonour(officer) <= kMostHonourToResent && GetOfficerAmbition(officer) >= kLeastAmbitionToResent) {
        SetOfficerDiscontent(officer);
    }
}

bool GiveGoldReward(OfficerId officer, int gold) {
    const ForceId force = GetOfficerForce(officer);
    const OfficerId ruler = GetForceRuler(force);
    // With charm 81 and 100 gold the product is 9 * 10 = 90, which gives 45 at affinity 15 but 5
    // at affinity 0. The gold is spent even if the division leaves nothing.
    const int gain = IntSqrt(GetOfficerCharm(ruler)) * IntSqrt(gold) / (17 - GetAffinity(officer, ruler));
    AddOfficerLoyalty(officer, gain);
    SubForceGold(force, gold);
    UseForceCommands(force, 1);
    return gain != 0;
}

bool GiveTreasure(ForceId force, OfficerId officer, ItemId item) {
    // Asked before the old piece goes back to the ruler, or the exchange would go unnoticed and
    // earn loyalty.
    const bool exchanged = OwnsItemOfSameKind(officer, item);
    for (ItemId old : ListOfficerItems(officer, /*with_seal=*/true)) {
        if (GetItemKindMask(old) == GetItemKindMask(item)) GiveItem(old, GetForceRuler(force));
    }
    if (!exchanged) AddOfficerLoyalty(officer, kLoyaltyOfTreasure);
    GiveItem(item, officer);
    UseForceCommands(force, 1);
    return exchanged;
}

bool ConfiscateTreasure(ForceId force, OfficerId officer, ItemId item) {
    const OfficerId ruler = GetForceRuler(force);
    UseForceCommands(force, 1);
    GiveItem(item, ruler);
    const int disloyalty = kMaxLoyalty - SubOfficerLoyalty(officer, kGrudgeOfConfiscation);
    // They lose the treasure and the loyalty like others, but neither leave nor bear a grudge.
    if (IsPlantedAgent(officer) || IsOfficerPledged(officer)) return false;

    // A disloyalty of 40 and an affinity of 10 make a chance of 30 percent.
    const bool outraged = ChancePercent(SubFloorZero(disloyalty, GetAffinity(officer, ruler)));
    if (outraged && !IsOfficerGovernor(officer) && !IsOfficerForceAdvisor(officer)) {
        // The result can be ignored, since planted agents have been ruled out above.
        ReleaseFromForce(force, officer);
        return true;
    }
    // A governor or advisor who is outraged stays, and is tested for a grudge without a further
    // roll. Others get a second roll, without the help of affinity.
    if (outraged || ChancePercent(disloyalty)) NurseGrudge(officer);
    return false;
}

bool ReleaseFromForce(ForceId force, OfficerId officer) {
    if (IsPlantedAgent(officer)) {
        const ForceId home = GetOfficerHoldingForce(officer);
        JoinForce(officer, home, GetForceSeat(home), JoinKind::kFromService);
        return false;
    }
    // Counts on the city having at least one neighbour to draw from.
    const CityList neighbours = CollectCities(CityFilter::kAdjacent, GetOfficerCity(officer));
    MakeOfficerFree(officer, neighbours[RandomBelow(static_cast<int>(neighbours.size()))]);
    SetOfficerShunnedForce(officer, force);
    SubForceReputation(force, kShameOfRelease);
    return true;
}

std::vector<RankId> ListRanksForFame(OfficerId officer) {
    std::vector<RankId> ranks;
    for (RankId rank : AllRanks()) {
        if (GetOfficerFame(officer) >= GetRankRequiredFame(rank)) ranks.push_back(rank);
    }
    return ranks;
}

int CountSoldiersBeyondRank(OfficerId officer, RankId rank) {
    const RankId present = GetOfficerGeneralRank(officer);
    // The capacity is worked out from the officer's own record, so the rank is tried on him and
    // put back before returning.
    SetOfficerGeneralRank(officer, rank);
    const int capacity = GetSoldierCapacity(officer);
    SetOfficerGeneralRank(officer, present);
    return SubFloorZero(GetOfficerSoldiers(officer), capacity);
}

void SetRankAndTrimSoldiers(OfficerId officer, RankId rank) {
    const int excess = CountSoldiersBeyondRank(officer, rank);
    SetOfficerGeneralRank(officer, rank);
    if (excess > 0) ReturnSoldiersToReserve(officer, GetOfficerCity(officer), excess);
}

Duty AssignableOfficerFilter(Duty duty) {
    // In the open months, those who already have this very duty are left out.
    return GetMonth() == 1 || GetTurnCounter() == 1 ? Without(Duty::kAny, duty) : Duty::kSpecial;
}

OfficerList HoldBanquetEffect(ForceId force, OfficerList guests) {
    // The places for drunkards go to the first who fail, so the order must be random to be fair.
    ShuffleOfficerList(guests);
    OfficerList drunkards;
    for (OfficerId guest : guests) {
        // A valour of 3 leaves a chance of 5 percent, and 8 or more leaves none. A drunkard keeps
        // the vigour he came with, but his month is spent too.
        if (ChancePercent(SubFloorZero(8, GetOfficerValour(guest))) && drunkards.size() < kMaxDrunkards) {
            drunkards.push_back(guest);
        } else {
            SetOfficerVigour(guest, kMaxVigour);
        }
        SetOfficerActed(guest);
    }
    // Drunkards are paid for as well: six guests cost 600 gold and 3000 provisions.
    const int count = static_cast<int>(guests.size());
    SubForceGold(force, count * kBanquetGoldPerGuest);
    SubForceProvisions(force, count * kBanquetProvisionsPerGuest);
    UseForceCommands(force, 1);
    return drunkards;
}

}  // namespace tessaral
