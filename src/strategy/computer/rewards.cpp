/*
 * Gives away the ruler's treasures and then pays gold to the holders of certain posts. Treasures
 * go round twice, first to those tied to them by the table and then to men who own none. Gold goes
 * to governors, strategists and generals in turn, with commands and reserve checked again before
 * each man. The first group that is empty or cannot be paid to its end stops the round.
 */
#include "strategy/computer/rewards.h"

#include <algorithm>
#include <span>

#include "core/records/force.h"
#include "core/records/items.h"
#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/standing.h"
#include "core/world/cast.h"
#include "framework/base/random.h"
#include "strategy/rules/personnel.h"

namespace tessaral {
namespace {

struct FavouredTreasure {
    PersonId person;
    ItemId item;
};

constexpr FavouredTreasure kFavouredTreasures[] = {
    {cast::kZhangFei, item::kSerpentSpear},
    {cast::kGuanYu, item::kGreenDragonBlade},
    {cast::kGuanYu, item::kRedHare},
    {cast::kLuBu, item::kSkyHalberd},
    {cast::kLuBu, item::kRedHare},
    {cast::kZhaoYun, item::kBlueSteelSword},
    {cast::kLiuBei, item::kTwinSwords},
    {cast::kCaoCao, item::kHeavenSword},
    {cast::kCaoCao, item::kFlyingLightning},
    {cast::kSunJian, item::kAncientSabre},
    {cast::kSunCe, item::kAncientSabre},
    {cast::kSunQuan, item::kAncientSabre},
    {cast::kHuaTuo, item::kBlueBagBook},
    {cast::kYuJi, item::kWayOfGreatPeace},
    {cast::kZuoCi, item::kBookOfConcealment},
    {cast::kNanHua, item::kArtsOfGreatPeace},
};

struct RewardGroup {
    OfficerFilter officers;
    int (*merit)(OfficerId);
};

/// In the order in which they are paid.
constexpr RewardGroup kRewardGroups[] = {
    {OfficerFilter::kGovernors | OfficerFilter::kExceptRulers, GetOfficerBestAbility},
    {OfficerFilter::kStrategists, GetOfficerIntelligence},
    {OfficerFilter::kGenerals | OfficerFilter::kExceptRulers, GetOfficerWar},
};

constexpr int kTreasureShuffleSwaps = 100;

ItemList ListShuffledTreasures(OfficerId ruler) {
    ItemList items = ListOfficerItems(ruler, /*with_seal=*/false);
    // The order decides which treasure the ruler keeps in GiveTreasures, so that is left to
    // chance.
    ShuffleWords(items, kTreasureShuffleSwaps);
    return items;
}

/// Each goes to the first officer who deserves it, unless the ruler favours it himself.
void HandOut(ForceId force, std::span<const ItemId> items, const OfficerList& officers,
             bool (*deserves)(OfficerId, ItemId)) {
    for (ItemId item : items) {
        // Checked before any officer, so that a ruler in the table keeps his treasure even when
        // another claimant serves him, as with kRedHare, which is listed for two persons.
        if (IsFavouredTreasure(GetForceRuler(force), item)) continue;
        const auto receiver =
            std::find_if(officers.begin(), officers.end(), [=](OfficerId officer) { return deserves(officer, item); });
        if (receiver != officers.end()) GiveTreasure(force, *receiver, item);
    }
}

void GiveTreasures(ForceId force, OfficerList officers) {
    const OfficerId ruler = GetForceRuler(force);
    // First the men in the table. The ruler's items are listed again afterwards, so those given
    // here are not offered twice.
    HandOut(force, ListShuffledTreasures(ruler), officers, IsFavouredTreasure);

    // Of the rest he keeps one.
    const ItemList rest = ListShuffledTreasures(ruler);
    // The span below skips the first element, which an empty list does not have.
    if (rest.empty()) return;
    SortOfficersByAttribute(officers, OfficerAttribute::kWar);
    HandOut(force, std::span(rest).subspan(1), officers,
            [](OfficerId officer, ItemId) { return GetOfficerItemSet(officer) == 0; });
}

/// False when commands or gold ran out. The more honourable a man is, the less he needs paying.
bool PayComputerGoldRewards(const StrategicScratch& scratch, const OfficerList& officers) {
    for (OfficerId officer : officers) {
        // Spare gold of 0 still allows a payment, and that one may reach into the reserve; the
        // next check then stops the round.
        if (!scratch.HasCommandsLeft() || scratch.SpareGold() < 0) return false;
        // A man of honour 15 is paid only when his loyalty is more than 15 short of the maximum.
        if (GetOfficerLoyalty(officer) >= kMaxLoyalty - GetOfficerHonour(officer)) continue;
        // The less he suits his ruler, the more he gets: distance 0 gives 100 gold, distance 30
        // gives 250.
        GiveGoldReward(officer, (GetCompatibilityDistance(officer, GetForceRuler(scratch.force)) + 20) * 5);
    }
    return true;
}

}  // namespace

bool IsFavouredTreasure(OfficerId officer, ItemId item) {
    // Persons are matched by portrait, not by officer id.
    const PersonId person = GetOfficerPortrait(officer);
    return std::any_of(std::begin(kFavouredTreasures), std::end(kFavouredTreasures),
                       [=](const FavouredTreasure& pair) { return pair.person == person && pair.item == item; });
}

void RewardComputerOfficers(const StrategicScratch& scratch) {
    const OfficerList vassals = CollectForceOfficers(OfficerFilter::kVassals, scratch.force);
    if (vassals.empty()) return;
    GiveTreasures(scratch.force, vassals);

    for (const RewardGroup& group : kRewardGroups) {
        OfficerList officers = CollectForceOfficers(group.officers, scratch.force);
        SortOfficersByKey(officers, group.merit);
        if (officers.empty() || !PayComputerGoldRewards(scratch, officers)) return;
    }
}

}  // namespace tessaral
