/*
 * Exchanges gold and provisions for a force at the current rates, which are given in provisions
 * per piece of gold. The limits bound what may be asked, the StocksAfter functions forecast the
 * result, and the deal itself stores that same forecast, so a preview and its outcome agree while
 * stocks and rates are unchanged.
 */
#include "strategy/rules/trade.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/rules/queries.h"

namespace tessaral {
namespace {

constexpr int kTradeVigour = 20;
constexpr int kTradeExperience = 100;
constexpr int kLargestDeal = 50000;

// Either change may be negative. Whatever would pass a ceiling is lost, and a shortfall stops at
// zero.
Stocks StocksChangedBy(ForceId force, int gold, int provisions) {
    return {std::clamp(GetForceGold(force) + gold, 0, kMaxGold),
            std::clamp(GetForceProvisions(force) + provisions, 0, kMaxProvisions)};
}

void CloseDeal(ForceId force, OfficerId officer, const Stocks& stocks) {
    SetForceGold(force, stocks.gold);
    SetForceProvisions(force, stocks.provisions);
    OfficerPerformTask(officer, kTradeVigour, kTradeExperience);
    UseForceCommands(force, 1);
}

}  // namespace

CityList ListMarketCities(ForceId force) { return CollectForceCitiesKeyed(CityFilter::kOwn, force, HasCityMarket); }

OfficerList ListTradeOfficers(const CityList& markets, TiredOfficers tired) {
    return ListOfficersForTask(markets, {kTradeVigour, Duty::kSpecial, tired});
}

TradeLimits SellProvisionsLimits(ForceId force) {
    const int rate = GetProvisionsSellRate();
    // The middle term is the amount that fills the treasury: at rate 5 with room for 100 gold, 500
    // provisions.
    const int most = std::min({kLargestDeal, rate * (kMaxGold - GetForceGold(force)), GetForceProvisions(force)});
    return {rate, std::max(rate, most)};
}

TradeLimits BuyProvisionsLimits(ForceId force) {
    const int affordable = GetProvisionsBuyRate() * GetForceGold(force);
    return {1, std::min({kLargestDeal, kMaxProvisions - GetForceProvisions(force), affordable})};
}

Stocks StocksAfterSale(ForceId force, int amount) {
    // Rounds down: at rate 6, selling 100 brings 16 gold, though all 100 provisions leave.
    return StocksChangedBy(force, amount / GetProvisionsSellRate(), -amount);
}

Stocks StocksAfterPurchase(ForceId force, int amount) {
    const int rate = GetProvisionsBuyRate();
    // Rounds up: at rate 6, buying 100 costs 105 / 6 = 17 gold.
    return StocksChangedBy(force, -((amount + rate - 1) / rate), amount);
}

void SellProvisions(ForceId force, OfficerId officer, int amount) {
    CloseDeal(force, officer, StocksAfterSale(force, amount));
}

void BuyProvisions(ForceId force, OfficerId officer, int amount) {
    CloseDeal(force, officer, StocksAfterPurchase(force, amount));
}

}  // namespace tessaral
