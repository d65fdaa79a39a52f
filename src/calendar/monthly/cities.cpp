/*
 * Moves each city's figures on by one month. Loyalty is settled before growth, so a gain in
 * loyalty already speeds the growth of the same month. Unowned cities do not grow, but their marks
 * are cleared and their unrest runs on.
 */
#include "calendar/monthly/cities.h"

#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/territory.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "messages/calendar/economy.h"

namespace tessaral {
namespace {

constexpr int kDisgraceOfSpentUnrest = 10;

/// A figure grows by `base` at 0 and stops at `base` / `saturation` of its maximum.
struct Growth {
    CityAttribute attribute;
    int base;
    int saturation;
};

constexpr Growth kCityGrowth[] = {
    {CityAttribute::kDevelopment, 6, 8},
    {CityAttribute::kFloodControl, 4, 4},
    {CityAttribute::kCommerce, 6, 8},
    {CityAttribute::kDefence, 8, 10},
};

void WinOverPeople(CityId city) {
    const int fortune = GetOfficerFortune(GetCityRulerOfficer(city));
    const int loyalty = GetCityLoyalty(city);
    // A ruler with fortune 2 has a 10 percent chance, and only while loyalty is under 90. The gain
    // is 1 to 3, plus 1 for every full 20 points missing from the maximum.
    if (ChancePercent(3 * fortune + 4) && loyalty < 5 * fortune + 80) {
        AddCityLoyalty(city, (kMaxCityLoyalty - loyalty) / 20 + RandomBelow(3) + 1);
    }
}

void GrowCity(CityId city) {
    for (const Growth& growth : kCityGrowth) {
        // Development at half its maximum gives 4 of 8 here, leaving 6 - 4 = 2; at a loyalty of 50
        // that adds 1. From three quarters of the maximum on, nothing is left to add.
        const int saturation = MulDiv(GetCityAttribute(city, growth.attribute), growth.saturation,
                                      GetCityAttributeMax(city, growth.attribute));
        AddCityAttribute(city, growth.attribute,
                         PercentOf(SubFloorZero(growth.base, saturation), GetCityLoyalty(city)));
    }
}

void CountDownUnrest(CityId city) {
    // A city without unrest stops at the first test and is not decremented; the lines below run
    // only in the month in which the count reaches zero.
    if (GetCityUnrest(city) == 0 || DecrementCityUnrest(city) != 0) return;
    const ForceId instigator = GetCityUnrestForce(city);
    if (!IsNoForce(instigator)) SubForceReputation(instigator, kDisgraceOfSpentUnrest);
    ReportSetback(instigator, msg::kUnrestEndedReport, msg::kUnrestEnded, city);
    // Cleared last, since the loss of reputation and the report both need the instigator.
    SetCityUnrestForce(city, kNoForce);
}

void UpdateCityMonthly(CityId city) {
    if (!IsCityUnowned(city)) {
        if (!IsPlayerCity(city)) WinOverPeople(city);
        GrowCity(city);
    }
    ClearCityFlags(city, CityFlag::kSoldiersRaised | CityFlag::kLevied | CityFlag::kInspected);
    CountDownUnrest(city);
}

}  // namespace

void UpdateCitiesMonthly() {
    for (CityId city : AllCities()) UpdateCityMonthly(city);
}

void ClearYearlyCityFlags() {
    if (GetMonth() != 1) return;
    for (CityId city : AllCities()) {
        ClearCityFlags(city, CityFlag::kTyphoon | CityFlag::kFlood | CityFlag::kLocusts | CityFlag::kGoodHarvest |
                                 CityFlag::kPoorHarvest);
    }
}

}  // namespace tessaral
