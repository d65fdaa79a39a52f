/*
 * Settles what the winning camp's main force owes to its ally. The attackers' partner receives the
 * promised gift, with gold in place of a lost treasure, and the defenders' ally a fixed rate for
 * each unit. Debt moves the goods and never takes more than the payer has, so the callers compare
 * the sum paid with the sum owed. It also decides from whose side the news is told.
 */
#include "battle/settlement/ally_payment.h"

#include <algorithm>
#include <string>

#include "battle/presenter/presenter.h"
#include "battle/state/sides.h"
#include "core/records/force.h"
#include "core/records/items.h"
#include "core/script/format_message.h"
#include "framework/text/big5.h"
#include "messages/battle/settlement.h"

namespace tessaral {
namespace {

constexpr int kPartnerReputation = 15;
constexpr int kGoldForLostTreasure = 5000;
constexpr int kRescuerReputation = 10;
constexpr int kGoldPerRescuer = 400;
constexpr int kProvisionsPerRescuer = 1500;

struct Debt {
    ForceId payer;
    ForceId ally;

    /// The news is told from the ally's side only when he alone is a player.
    bool IsToldToAlly() const { return IsPlayerForce(ally) && !IsPlayerForce(payer); }

    /// Pays as much of the amount as there is, and gives that.
    int Pay(GiftKind kind, int amount) const {
        // With 300 in store and 500 owed, 300 changes hands and 300 is returned. The two calls
        // below move the same sum, so nothing is created or lost.
        const int paid = std::min(amount, GetForceFunds(payer, kind));
        (kind == GiftKind::kGold ? SubForceGold : SubForceProvisions)(payer, paid);
        (kind == GiftKind::kGold ? AddForceGold : AddForceProvisions)(ally, paid);
        return paid;
    }
};

void Report(const std::string& text) { BattleDialog().ShowTimedMessage(text, kBattleMessageUnits); }

// Only the news depends on who is told; the treasure passes to the ally's ruler in both cases.
void HandOverTreasure(Debt debt, ItemId treasure) {
    GiveItem(treasure, GetForceRuler(debt.ally));
    Report(debt.IsToldToAlly() ? FormatMessage(msg::kTreasureReceived, GetForceRuler(debt.payer), GetItemName(treasure))
                               : FormatMessage(msg::kGiftHandedOver, GetForceRuler(debt.ally)));
}

void ReportPayment(Debt debt, GiftKind kind, int paid, bool fell_short) {
    using Receipt = Message<1, 0, std::string_view, int>;
    const std::string_view goods = kind == GiftKind::kGold ? "金"_big5 : "軍糧"_big5;
    if (debt.IsToldToAlly()) {
        Report(FormatMessage(fell_short ? msg::kShortGiftReceived : msg::kGiftReceived, GetForceRuler(debt.payer),
                             goods, paid));
    } else {
        // The conversion gives both arms of the conditional one type. In HandOverTreasure the same
        // message takes just the ruler's name.
        const Receipt receipt = fell_short ? msg::kGiftFellShort : Receipt(msg::kGiftHandedOver);
        Report(FormatMessage(receipt, GetForceRuler(debt.ally), goods, paid));
    }
}

void PayPartner(Debt debt, const PromisedGift& gift) {
    ResetForceRequests(debt.payer);
    AddForceReputation(debt.ally, kPartnerReputation);
    const bool is_treasure = gift.kind == GiftKind::kItem;
    // The treasure must still be in the payer's ruler's hands. If it is not, the debt turns into
    // 5000 gold.
    if (is_treasure && DoesOfficerOwnItem(GetForceRuler(debt.payer), ItemId{gift.value})) {
        return HandOverTreasure(debt, ItemId{gift.value});
    }
    const GiftKind kind = is_treasure ? GiftKind::kGold : gift.kind;
    const int paid = debt.Pay(kind, is_treasure ? kGoldForLostTreasure : gift.value);
    // Gold for a treasure counts as falling short even when paid in full. For a treasure
    // gift.value is an item number, so the sum must not be compared with it.
    const bool fell_short = is_treasure || paid < gift.value;
    // A payer with a reputation of 250 loses 25 + 10 = 35. This applies even if he had nothing to
    // pay, in which case no payment is reported.
    if (fell_short) SubForceReputation(debt.payer, GetForceReputation(debt.payer) / 10 + 10);
    if (paid > 0) ReportPayment(debt, kind, paid, fell_short);
}

void PayRescuer(Debt debt, int units) {
    // Three units earn 1200 gold and 4500 provisions, each limited by what the payer has. A
    // shortfall costs him no reputation here, and the ally gains his even when he gets nothing.
    const int gold = debt.Pay(GiftKind::kGold, units * kGoldPerRescuer);
    const int provisions = debt.Pay(GiftKind::kProvisions, units * kProvisionsPerRescuer);
    AddForceReputation(debt.ally, kRescuerReputation);
    if (gold == 0 && provisions == 0) return;
    Report(debt.IsToldToAlly() ? FormatMessage(msg::kPaidForDefence, GetForceRuler(debt.payer), gold, provisions)
                               : FormatMessage(msg::kPaidDefenceAlly, GetForceRuler(debt.ally), gold, provisions));
}

}  // namespace

void TransferSpoils(Camp winner, int ally_units, const PromisedGift& gift) {
    // An ally with no units left is owed nothing, not even the promised gift.
    if (ally_units == 0) return;
    const Debt debt{GetCampMainForce(winner), GetSideForce(AlliedSide(winner))};
    if (winner == Camp::kAttackers) {
        PayPartner(debt, gift);
    } else {
        PayRescuer(debt, ally_units);
    }
}

}  // namespace tessaral
