// Selling and buying provisions at the month's rates.
#pragma once

#include "core/records/ids.h"
#include "strategy/rules/tasks.h"

namespace tessaral {

/// In provisions.
struct TradeLimits {
    int minimum = 0;
    int maximum = 0;
};

struct Stocks {
    int gold = 0;
    int provisions = 0;
};

CityList ListMarketCities(ForceId force);
OfficerList ListTradeOfficers(const CityList& markets, TiredOfficers tired = TiredOfficers::kLeftOut);

/// The maximum is never below the minimum, even when the force has less to sell.
TradeLimits SellProvisionsLimits(ForceId force);
/// The maximum is 0 without gold or room.
TradeLimits BuyProvisionsLimits(ForceId force);

/// What the force would be left with. The merchant rounds in his own favour.
Stocks StocksAfterSale(ForceId force, int amount);
Stocks StocksAfterPurchase(ForceId force, int amount);

/// The deal, as a command of the force and a task of the officer.
void SellProvisions(ForceId force, OfficerId officer, int amount);
void BuyProvisions(ForceId force, OfficerId officer, int amount);

}  // namespace tessaral
