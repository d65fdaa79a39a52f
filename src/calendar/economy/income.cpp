/*
 * Adds the income of owned cities to the stores of their forces and charges the yearly upkeep
 * against it, for gold in spring and for provisions in autumn. SettleYear works on an Account, a
 * set of functions and limits, so both goods share one path through SettleCity. Cities of one
 * force draw on one stock, so the order of settling decides which of them run short, and the
 * vassals of a short city may lose loyalty or leave.
 */
#include "calendar/economy/income.h"

#include <algorithm>

#include "calendar/presenter/narration.h"
#include "calendar/rebellion/independence.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/economy.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "framework/base/random.h"
#include "messages/calendar/economy.h"
#include "messages/commands/shared.h"

namespace tessaral {
namespace {

/// Keeps the sort key of a city in deficit above 0.
constexpr int kSurplusBias = 20000;
constexpr int kMostLoyaltyOfQuitter = 30;
constexpr int kQuittingChance = 40;
constexpr int kMostHonourOfMalcontent = 5;
constexpr int kLeastAmbitionOfMalcontent = 10;

struct Account {
    int (*income)(CityId);
    int (*upkeep)(CityId);
    int (*stock)(ForceId);
    void (*set_stock)(ForceId, int);
    int cap;
    int shortfall_per_loyalty;
    Message<1, 1> shortage;
};

constexpr Account kGold{GetCityGoldIncome, GetCityGoldUpkeep, GetForceGold, SetForceGold, kMaxGold, 50,
                        msg::kGoldShortage};
constexpr Account kProvisions{GetCityHarvest,          GetCityFoodUpkeep, GetForceProvisions,
                              SetForceProvisions,      kMaxProvisions,    85,
                              msg::kProvisionsShortage};

void PenalizeUnpaidOfficer(OfficerId officer, int shortfall) {
    // The closer an officer is to his ruler, the more he forgives: a distance of 40 gives patience
    // 5, so a shortfall of 12 costs 7 loyalty.
    const int patience = 10 - GetCompatibilityDistance(officer, GetOfficerRuler(officer)) / 8;
    const int loyalty = SubOfficerLoyalty(officer, std::max(shortfall - patience, 0));
    if (IsPlantedAgent(officer) || loyalty > kMostLoyaltyOfQuitter || !ChancePercent(kQuittingChance)) return;

    // A governor does not walk out. He turns discontented instead, provided that he is not
    // pledged, has honour of 5 or less and ambition of 10 or more.
    if (!IsOfficerGovernor(officer)) {
        if (IsOfficerOfPlayerForce(officer)) TellBadNews(msg::kOfficerLeftForce, officer);
        SendOfficerAway(officer, GetOfficerForce(officer), GetOfficerCity(officer));
    } else if (!IsOfficerPledged(officer) && GetOfficerHonour(officer) <= kMostHonourOfMalcontent &&
               GetOfficerAmbition(officer) >= kLeastAmbitionOfMalcontent) {
        SetOfficerDiscontent(officer);
    }
}

void SettleCity(const Account& account, CityId city) {
    if (IsCityUnowned(city)) return;
    const ForceId force = GetCityOwner(city);
    const int balance = account.stock(force) + account.income(city) - account.upkeep(city);
    // What exceeds the cap is lost, and a deficit leaves 0, so the next city of the force starts
    // from an empty store.
    account.set_stock(force, std::clamp(balance, 0, account.cap));
    if (balance >= 0) return;

    if (IsPlayerForce(force)) TellBadNews(account.shortage, city, GetForceRuler(force));
    for (OfficerId officer : CollectCityOfficers(OfficerFilter::kVassals, city)) {
        // A gold balance of -600 makes a shortfall of 600 / 50 = 12; for provisions it takes 85
        // missing to make one point.
        PenalizeUnpaidOfficer(officer, -balance / account.shortfall_per_loyalty);
    }
}

/// Cities with a surplus pay in before those with a deficit draw.
void SettleYear(const Account& account) {
    CityList cities = CollectAllCities();
    SortCitiesByKey(cities, [&](CityId city) {
        // Income 3000 and upkeep 5000 give 30 + 20000 - 50 = 19980; the reverse gives 20020 and is
        // settled earlier.
        return std::max(account.income(city) / 100 + kSurplusBias - account.upkeep(city) / 100, 0);
    });
    for (CityId city : cities) SettleCity(account, city);
}

}  // namespace

void CollectCityGold() {
    if (GetSeason() == Season::kSpring) return SettleYear(kGold);
    for (CityId city : AllCities()) {
        if (!IsCityUnowned(city)) AddForceGold(GetCityOwner(city), GetCityGoldIncome(city));
    }
}

void CollectCityProvisions() {
    if (GetSeason() == Season::kAutumn) SettleYear(kProvisions);
}

}  // namespace tessaral
