/*
 * Hands a treasure without an owner to the ruler of a randomly drawn force. The gift is tried
 * first, and the sale has its turn only when no gift was made. Only the gift may involve the
 * imperial seal. A computer ruler gets the merchant's item at once, while a player is asked and
 * pays.
 */
#include "calendar/offers/treasures.h"

#include "calendar/presenter/narration.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"
#include "framework/base/random.h"
#include "messages/calendar/petitions.h"

namespace tessaral {
namespace {

constexpr int kMerchantChance = 5;
constexpr int kLeastGoldOfCustomer = 10000;

bool PresentTreasure() {
    const ItemId item = PickUnownedTreasure(true);
    if (IsNoItem(item)) return false;
    const ForceId force = RandomEntry(CollectAllForces());
    // Prestige 1000 gives 1000 / 200 + 1 = 6 percent, and a force without prestige still has 1
    // percent.
    if (!ChancePercent(GetForcePrestige(force) / 200 + 1)) return false;

    const OfficerId ruler = GetForceRuler(force);
    GiveItem(item, ruler);
    if (IsPlayerForce(force)) {
        TellGoodNews(msg::kTreasureBearerArrives, ruler);
        Speak(kGenericCommoner3, msg::kTreasureBearerSpeaks, ruler);
        TellGoodNews(msg::kTreasureAcquired, GetItemName(item));
    }
    return true;
}

void OfferTreasureForSale() {
    const ItemId item = PickUnownedTreasure(false);
    if (IsNoItem(item)) return;
    const ForceId force = RandomEntry(CollectAllForces());
    // The price stays below 5000, so a customer with this much gold can't be overdrawn.
    if (!ChancePercent(kMerchantChance) || GetForceGold(force) < kLeastGoldOfCustomer) return;

    const int price = RandomBelow(2000) + 3000;
    const OfficerId ruler = GetForceRuler(force);
    if (!IsPlayerForce(force)) return GiveItem(item, ruler);
    Tell(msg::kTreasureMerchantArrives, ruler);
    if (!Ask(msg::kAskBuyTreasure, GetItemName(item), price, GetForceGold(force))) return;
    SubForceGold(force, price);
    GiveItem(item, ruler);
    TellGoodNews(msg::kTreasureAcquired, GetItemName(item));
}

}  // namespace

ItemId PickUnownedTreasure(bool with_seal) {
    ItemList items;
    for (ItemId item : AllItems()) {
        if (IsNoOfficer(GetItemOwner(item)) && (with_seal || item != item::kImperialSeal)) items.push_back(item);
    }
    return items.empty() ? kNoItem : items[TurnRandomBelow(static_cast<int>(items.size()), kNoOfficer, kNoOfficer)];
}

void RunTreasureEvents() {
    // Without this test RandomEntry would have no force to draw from.
    if (!CollectAllForces().empty() && !PresentTreasure()) OfferTreasureForSale();
}

}  // namespace tessaral
