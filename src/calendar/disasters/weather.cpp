/*
 * Settles the year's typhoon, flood and harvests by marking cities, then lets the marks take
 * effect in their season. RollYearsWeather keeps a fixed order: a typhoon raises the chance of a
 * flood, a good harvest passes over cities marked by either, and a poor one is tried when no good
 * one came. The Report functions read the marks in summer or autumn and do nothing at other times.
 * Typhoons and floods do their harm through Inundate, while the harvest reports change the rates
 * for provisions.
 */
#include "calendar/disasters/weather.h"

#include <algorithm>
#include <array>

#include "calendar/disasters/damage.h"
#include "calendar/lots.h"
#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/records/game_state.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/world/cities.h"
#include "framework/base/random.h"
#include "framework/text/big5.h"
#include "messages/calendar/disasters.h"

namespace tessaral {
namespace {

constexpr int kChanceOfNoTyphoon = 75;
constexpr int kMostTyphoonSteps = 14;
constexpr int kFirstWaningStep = 5;
constexpr int kFirstDyingStep = 10;
constexpr int kFloodChance = 20;
constexpr int kFloodChanceAfterTyphoon = 40;
constexpr int kChanceOfNoGoodHarvest = 65;
constexpr int kChanceOfNoPoorHarvest = 75;
constexpr int kHarvestChancePerCity = 20;
constexpr int kMostGoodHarvests = 15;
constexpr int kMostPoorHarvests = 10;

struct RiverBasin {
    std::string_view name;
    std::array<CityId, 7> cities;  ///< kNoCity fills the rest.
};

using namespace cities;

// Places left out of a list are value-initialized, and RollRiverFlood skips them by testing for
// kNoCity.
constexpr RiverBasin kRiverBasins[] = {
    {"黃河上游"_big5, {kTianshui, kAnding, kChangan, kWuwei}},
    {"黃河中游"_big5, {kJinyang, kHongnong, kLuoyang}},
    {"黃河下游"_big5, {kChenliu, kPuyang, kBeihai, kZhuojun, kNanpi, kPingyuan, kYecheng}},
    {"長江上游"_big5, {kChengdu, kZitong, kYongan, kWudu, kHanzhong, kShangyong}},
    {"長江中游"_big5, {kJiangling, kXiangyang, kXinye, kWancheng, kJiangxia}},
    {"長江下游"_big5, {kChaisang, kLujiang, kJianye, kWujun, kKuaiji, kPoyang, kLuling}},
    {"淮河流域"_big5, {kXiapi, kXiaopei, kShouchun, kRunan, kXuchang, kQiaojun}},
    {"湘‧沅江流域"_big5, {kChangsha, kWuling, kGuiyang, kLingling}},
    {"遼‧濡江流域"_big5, {kXiangping, kBeiping}},
    {"瀘江流域"_big5, {kJiangzhou, kJianning, kYunnan}},
};

const RiverBasin& FindRiverBasin(CityId city) {
    for (const RiverBasin& basin : kRiverBasins) {
        if (std::find(basin.cities.begin(), basin.cities.end(), city) != basin.cities.end()) return basin;
    }
    return kRiverBasins[0];
}

// Steps 1 to 4 cannot end the storm, steps 5 to 9 end it with a chance of 25 percent each, and
// later ones with 50.
bool TyphoonDiesBefore(int step) { return step >= kFirstWaningStep && ChancePercent(step < kFirstDyingStep ? 25 : 50); }

bool RollTyphoonPath() {
    if (ChancePercent(kChanceOfNoTyphoon)) return false;
    CityId city{RandomBelow(kCityCount) + 1};
    SetCityTyphoon(city);
    for (int step = 1; step <= kMostTyphoonSteps && !TyphoonDiesBefore(step); ++step) {
        // Cities already on the path get 0 and rank below fresh ones, which draw 1 to 200, so the
        // storm moves on rather than turning back. With no neighbour to pick, it ends early.
        city = PickHighest(CollectCities(CityFilter::kAdjacent, city),
                           [](CityId neighbour) { return HasCityTyphoon(neighbour) ? 0 : RandomBelow(200) + 1; });
        if (IsNoCity(city)) break;
        SetCityTyphoon(city);
    }
    return true;
}

void RollRiverFlood(int percent) {
    if (!ChancePercent(percent)) return;
    const RiverBasin basin = RandomEntry(kRiverBasins);
    for (CityId city : basin.cities) {
        if (!IsNoCity(city)) SetCityFlood(city);
    }
}

bool RollGoodHarvest() {
    if (ChancePercent(kChanceOfNoGoodHarvest)) return false;
    const CityList blessed = CollectAllCitiesKeyed(CityFilter::kAll, [](CityId city) {
        return !HasCityTyphoon(city) && !HasCityFlood(city) && ChancePercent(kHarvestChancePerCity);
    });
    for (CityId city : KeepAtMost(kMostGoodHarvests, blessed)) SetCityGoodHarvest(city);
    // The result is also false when the year was favourable but no city won its draw, and then a
    // poor harvest can still be rolled.
    return !blessed.empty();
}

void RollPoorHarvest() {
    if (ChancePercent(kChanceOfNoPoorHarvest)) return;
    for (CityId city : DrawCities(kHarvestChancePerCity, kMostPoorHarvests)) SetCityPoorHarvest(city);
}

/// Empty out of season.
CityList ListCitiesFeeling(Season season, bool (*is_marked)(CityId)) {
    return GetSeason() == season ? CollectAllCitiesKeyed(CityFilter::kAll, is_marked) : CityList();
}

/// The dykes protect the city as they stood before the blow.
void Inundate(CityId city, int dykes_left_percent, int soldiers_left_without_dykes) {
    const int dykes = GetCityFloodControl(city);
    ScaleCityAttribute(city, CityAttribute::kFloodControl, dykes_left_percent);
    // With dykes at 60, development and commerce keep 60 / 3 + 66 = 86 percent, and the reserve
    // and population 6 + 89 = 95. Dykes at 100 give 99 for all four, so even then a little is
    // lost.
    ScaleCityAttribute(city, CityAttribute::kDevelopment, dykes / 3 + 66);
    ScaleCityAttribute(city, CityAttribute::kCommerce, dykes / 3 + 66);
    ScaleCityReserve(city, dykes / 10 + 89);
    ScaleCityPopulation(city, dykes / 10 + 89);
    // The garrison has its own base, 90 for a typhoon and 89 for a flood: with dykes at 60 it
    // keeps 96 or 95 percent.
    ScaleGarrison(city, dykes / 10 + soldiers_left_without_dykes);
}

void StrikeCityWithTyphoon(CityId city) { Inundate(city, PercentSpared(city, 80, 5), 90); }

void StrikeCityWithFlood(CityId city) { Inundate(city, PercentSpared(city, 90, 5) + RandomBelow(5), 89); }

}  // namespace

void RollYearsWeather() {
    // The typhoon is rolled first, as part of the argument, because its result chooses between 40
    // and 20 percent.
    RollRiverFlood(RollTyphoonPath() ? kFloodChanceAfterTyphoon : kFloodChance);
    if (!RollGoodHarvest()) RollPoorHarvest();
}

void ReportTyphoons() {
    const CityList struck = ListCitiesFeeling(Season::kSummer, HasCityTyphoon);
    if (struck.empty()) return;
    for (CityId city : struck) StrikeCityWithTyphoon(city);
    GetEventPresenter().ShowAffectedCities(EventPicture::kTyphoon, struck, FormatMessage(msg::kTyphoonStrikes));
}

void ReportFloods() {
    const CityList struck = ListCitiesFeeling(Season::kSummer, HasCityFlood);
    if (struck.empty()) return;
    for (CityId city : struck) StrikeCityWithFlood(city);
    // A flood marks the cities of one basin, so the first struck city is enough to find the
    // river's name.
    GetEventPresenter().ShowAffectedCities(EventPicture::kFlood, struck,
                                           FormatMessage(msg::kRiverFloods, FindRiverBasin(struck.front()).name));
}

void ReportGoodHarvests() {
    const CityList blessed = ListCitiesFeeling(Season::kAutumn, HasCityGoodHarvest);
    if (blessed.empty()) return;
    GetEventPresenter().ShowAffectedCities(EventPicture::kGoodHarvest, blessed, FormatMessage(msg::kGoodHarvestComes));
    // The sell rate becomes 12 to 14 and the buy rate 5 to 7, both above the 9 to 11 and 1 to 3 of
    // a poor harvest.
    SetProvisionsSellRate(12 + RandomBelow(3));
    SetProvisionsBuyRate(5 + RandomBelow(3));
}

void ReportPoorHarvests() {
    const CityList struck = ListCitiesFeeling(Season::kAutumn, HasCityPoorHarvest);
    if (struck.empty()) return;
    GetEventPresenter().ShowAffectedCities(EventPicture::kPoorHarvest, struck, FormatMessage(msg::kPoorHarvestComes));
    SetProvisionsSellRate(11 - RandomBelow(3));
    SetProvisionsBuyRate(3 - RandomBelow(3));
}

}  // namespace tessaral
