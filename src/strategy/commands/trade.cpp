/*
 * Lets the player sell provisions for gold or buy them with it. CommandTrade rules out the cases
 * in which no trade is possible, asks for the direction and hands the matching row of a small
 * table to a dialog that serves both. The dialog gathers an officer and an amount, previews the
 * resulting stocks and closes the deal once the player confirms.
 */
#include "strategy/commands/trade.h"

#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/records/turn.h"
#include "core/rules/force_life.h"
#include "messages/commands/city_affairs.h"
#include "strategy/commands/command_dialog.h"
#include "strategy/commands/refusal.h"
#include "strategy/rules/trade.h"
#include "ui/dialogs/list_menu.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/number_pad.h"
#include "ui/tables/officer_selection.h"

namespace tessaral {
namespace {

constexpr int kMenuWidth = 80;
constexpr int kDealNoticeUnits = 3;
constexpr Point kGoldNotePlace{96, 92};
constexpr Point kProvisionsNotePlace{88, 120};

// A full treasury is refused first, since a sale could bring in nothing more. The least amount
// comes from the same limits that the number pad uses later, so the two agree.
std::optional<Message<>> CheckSale(ForceId force) {
    if (GetForceGold(force) >= kMaxGold) return msg::kTreasuryFull;
    if (GetForceProvisions(force) < SellProvisionsLimits(force).minimum) return msg::kTooLittleToSell;
    return std::nullopt;
}

std::optional<Message<>> CheckPurchase(ForceId force) {
    if (GetForceProvisions(force) >= kMaxProvisions) return msg::kGranaryFull;
    if (GetForceGold(force) == 0) return msg::kNoGoldToBuy;
    return std::nullopt;
}

// What differs between selling and buying. RunTradeDialog calls check first, then limits, then
// preview as often as the panel is drawn, and close at most once.
struct Deal {
    std::optional<Message<>> (*check)(ForceId);
    TradeLimits (*limits)(ForceId);
    Stocks (*preview)(ForceId, int amount);
    void (*close)(ForceId, OfficerId, int amount);
};

/// In the order of the menu.
constexpr Deal kDeals[] = {{CheckSale, SellProvisionsLimits, StocksAfterSale, SellProvisions},
                           {CheckPurchase, BuyProvisionsLimits, StocksAfterPurchase, BuyProvisions}};

// The values follow the order of the dialog's fields, officer and then amount, with the two
// resulting stocks after them.
ConditionsPanel PreviewTrade(OfficerId officer, int amount, const Stocks& after) {
    return {.values = {GetOfficerName(officer), std::to_string(amount), std::to_string(after.gold),
                       std::to_string(after.provisions)},
            .notes = {{kGoldNotePlace, std::string("金"_big5)}, {kProvisionsNotePlace, std::string("軍糧"_big5)}}};
}

bool RunTradeDialog(const Deal& deal, ForceId force, const CityList& markets) {
    if (const std::optional<Message<>> refusal = deal.check(force)) return Refuse(*refusal);

    const TradeLimits limits = deal.limits(force);
    OfficerId officer;
    // The amount starts at the most that can be traded. The field below holds it by reference, so
    // the pad opens again with the number last entered.
    int amount = limits.maximum;
    CommandDialog dialog;
    dialog.AddField(kActingOfficerLabel, [&] {
        return Enter(officer, SelectOfficer(ListTradeOfficers(markets, TiredOfficers::kMarked),
                                            {FormatMessage(msg::kTraderTitle), kOfficerTaskColumns,
                                             OfficerColumn::kVigour, dialog.TableFlags()}));
    });
    dialog.AddField(" 交易量 "_big5, [&] {
        return Enter(
            amount,
            AskNumber(
                {.minimum = limits.minimum, .maximum = limits.maximum, .initial = amount, .title = "交易量："_big5}));
    });
    // Leaving the dialog returns here, before close has changed the stocks.
    if (!dialog.Run([&] { return PreviewTrade(officer, amount, deal.preview(force, amount)); })) return false;

    deal.close(force, officer, amount);
    // The stocks are read after the deal is closed, so the notice shows the new totals.
    ShowTimedMessage(FormatMessage(msg::kDealClosed, GetForceGold(force), GetForceProvisions(force)),
                     SoundEffect::kSuccess, kDealNoticeUnits);
    return true;
}

}  // namespace

bool CommandTrade() {
    const ForceId force = CurrentForce();
    if (!CheckCommandsLeft(force)) return false;
    const CityList markets = ListMarketCities(force);
    if (markets.empty()) return Refuse(msg::kNoMarketCity);
    if (ListTradeOfficers(markets).empty()) return Refuse(msg::kNoTrader);

    const std::optional<int> row = ShowListMenu({"賣  糧"_big5, "買  糧"_big5}, {.minimum_width = kMenuWidth});
    // A cancelled menu has no row, and the && then keeps kDeals from being indexed. Row 0 sells
    // and row 1 buys.
    return row && RunTradeDialog(kDeals[*row], force, markets);
}

}  // namespace tessaral
