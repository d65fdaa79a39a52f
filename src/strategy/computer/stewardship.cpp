/*
 * Trades provisions, develops land and relieves discontent, as far as stocks and commands allow.
 * Selling and buying both go by SpareProvisions and share ChooseTrader, so without a suitable man
 * in a market city neither takes place. Conditions are checked before the stocks are touched, and
 * a failed one ends the call without effect. Trade and relief take the least able man, which
 * leaves the better ones free for other work.
 */
#include "strategy/computer/stewardship.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/rules/standing.h"
#include "strategy/computer/temperament.h"
#include "strategy/rules/development.h"
#include "strategy/rules/tasks.h"
#include "strategy/rules/trade.h"

namespace tessaral {
namespace {

constexpr int kSurplusWorthSelling = 10000;
constexpr int kPurchaseForCampaign = 10000;
/// Provisions for one gold.
constexpr int kFairBuyRate = 4;

constexpr int kGoldKeptFromDevelopment = 1000;

/// How far the people's loyalty may fall below the ruler's care.
constexpr int kDiscontentTolerated = 10;
constexpr int kReliefProvisions = 2500;
constexpr int kReliefVigour = 30;
constexpr int kReliefExperience = 250;

/// Anybody can do an errand, so the least able goes.
OfficerId ChooseLeastAble(OfficerList officers, const OfficerKey& ability) {
    SortOfficersByKey(officers, ability, SortOrder::kAscending);
    return officers.empty() ? kNoOfficer : officers.front();
}

OfficerId ChooseTrader(const StrategicScratch& scratch) {
    if (!scratch.HasCommandsLeft()) return kNoOfficer;
    return ChooseLeastAble(ListTradeOfficers(ListMarketCities(scratch.force)), GetOfficerBestAbility);
}

int ProvisionsWanted(const StrategicScratch& scratch) {
    const int rate = GetProvisionsBuyRate();
    if (scratch.SpareProvisions() < 0) {
        // The rate is provisions per gold, so a higher one is cheaper. A lack is made good at 4 or
        // better; with empty stores he buys at any rate.
        return rate >= kFairBuyRate || GetForceProvisions(scratch.force) == 0 ? -scratch.SpareProvisions() : 0;
    }
    return scratch.provisions_shortage && rate > kFairBuyRate ? kPurchaseForCampaign : 0;
}

}  // namespace

void SellComputerProvisions(const StrategicScratch& scratch) {
    const ForceId force = scratch.force;
    // With 20,000 provisions and a reserve of 12,000 the surplus is only 8000, and nothing is
    // sold.
    if (GetForceProvisions(force) <= GetForceGold(force) || scratch.SpareProvisions() <= kSurplusWorthSelling) return;
    const OfficerId trader = ChooseTrader(scratch);
    if (IsNoOfficer(trader)) return;
    SellProvisions(force, trader, std::min(SellProvisionsLimits(force).maximum, scratch.SpareProvisions()));
}

void BuyComputerProvisions(StrategicScratch& scratch) {
    const int amount = std::min(BuyProvisionsLimits(scratch.force).maximum, ProvisionsWanted(scratch));
    if (amount == 0) return;
    const OfficerId trader = ChooseTrader(scratch);
    if (IsNoOfficer(trader)) return;
    BuyProvisions(scratch.force, trader, amount);
    // Cleared so that a second call does not stock up again for the same attack.
    scratch.provisions_shortage = false;
}

void DevelopComputerCity(const StrategicScratch& scratch, CityId city) {
    if (!scratch.HasCommandsLeft()) return;
    const int workers = static_cast<int>(ListCityOfficersForTask(city, {kDevelopVigour, Duty::kDomestic}).size());
    const int affordable = std::max(0, GetForceGold(scratch.force) - kGoldKeptFromDevelopment) / kDevelopGold;
    const int effort = std::min(workers, affordable);
    // The estimate is weighed against the number of men whom he can both spare and pay: 5 men need
    // an estimate of more than 5.
    if (effort > 0 && DevelopCityEstimate(city) > effort) DevelopCityApply(scratch.force, city);
}

void GiveComputerRelief(const StrategicScratch& scratch, CityId city) {
    if (!scratch.HasCommandsLeft() || scratch.SpareProvisions() < 0) return;
    const int loyalty = GetCityLoyalty(city);
    if (loyalty >= RulerCarePercent(scratch.force) - kDiscontentTolerated) return;
    // The larger and the more content the people, the smaller the gain: population 9999 and
    // loyalty 30 give 1000 / (100 + 30) = 7. The 1 keeps the divisor above zero when both are 0.
    const int gain = 1000 / (IntSqrt(GetCityPopulation(city) + 1) + loyalty);
    const OfficerId officer =
        ChooseLeastAble(ListCityOfficersForTask(city, {kReliefVigour, Duty::kSpecial}), GetOfficerAverageAbilityOf);
    // A divisor above 1000 rounds the gain down to 0, and then neither provisions nor vigour are
    // spent.
    if (gain == 0 || IsNoOfficer(officer)) return;

    SubForceProvisions(scratch.force, kReliefProvisions);
    OfficerPerformTask(officer, kReliefVigour, kReliefExperience);
    AddCityLoyalty(city, gain);
}

}  // namespace tessaral
