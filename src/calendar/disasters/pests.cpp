/*
 * Runs plague and locusts as marks on cities. With no city marked, a chance set by the season may
 * start an outbreak in a few drawn cities; otherwise the stricken cities lose their marks and may
 * hand the pest to neighbours, which are harmed and marked in turn. The marks carry a pest from
 * one call to the next, so the moment at which they are cleared decides which cities can be
 * picked. Plague can also end by a draw, while locusts rest in winter.
 */
#include "calendar/disasters/pests.h"

#include "calendar/disasters/damage.h"
#include "calendar/lots.h"
#include "calendar/officers/health.h"
#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/turn_random.h"
#include "framework/base/random.h"
#include "messages/calendar/disasters.h"

namespace tessaral {
namespace {

struct SeasonChances {
    int plague_ends;
    int plague_starts;
    int locusts_start;
};

// The rows must follow the order of Season, whose number is the index in ChancesNow. In the first
// row plague_ends is 100, so a plague met in that season does not spread.
constexpr SeasonChances kChancesBySeason[kSeasonCount] = {{100, 4, 3}, {25, 6, 6}, {20, 6, 9}, {15, 10, 0}};

constexpr int kOutbreakChancePerCity = 5;
constexpr int kMostPlagueOutbreaks = 3;
constexpr int kMostLocustOutbreaks = 5;
constexpr int kInfectionChance = 20;

const SeasonChances& ChancesNow() { return kChancesBySeason[ToNumber(GetSeason())]; }

void StrikeCityWithPlague(CityId city) {
    // ScaleCityPopulation makes this test itself; here it also keeps a draw from being spent on a
    // town too small to lose anyone. The share left is 95 to 99 percent.
    if (CanLosePopulation(city)) ScaleCityPopulation(city, 95 + RandomBelow(5));
    for (OfficerId officer : CollectCityOfficers(OfficerFilter::kServing, city)) {
        ScaleOfficerSoldiers(officer, 90 + RandomBelow(10));
        if (ChancePercent(kInfectionChance) && GetOfficerAilment(officer) == 0) MakeOfficerIll(officer);
    }
    ScaleCityReserve(city, 90 + RandomBelow(10));
    const int spared = PercentSpared(city, 85, 5);
    ScaleCityAttributeRoughly(city, CityAttribute::kCommerce, spared);
    ScaleCityAttributeRoughly(city, CityAttribute::kLoyalty, spared);
    SetCityPlague(city);
}

void BringPlague(const CityList& cities, Message<> news) {
    GetEventPresenter().ShowAffectedCities(EventPicture::kPlague, cities, FormatMessage(news));
    for (CityId city : cities) StrikeCityWithPlague(city);
}

/// A city that lies next to two of them may be listed, and struck, twice.
CityList PickNextPlagueCities(const CityList& stricken) {
    CityList next;
    for (CityId city : stricken) {
        // The old marks still stand here, so a plagued neighbour gets 0 and ranks below a healthy
        // one, whose key is at least 1.
        const CityId victim = PickHighest(CollectCities(CityFilter::kAdjacent, city), [](CityId neighbour) {
            return HasCityPlague(neighbour)
                       ? 0
                       : TurnRandomBelow(kCityCount, GetCityOfficerHead(neighbour), kNoOfficer) + 1;
        });
        if (!IsNoCity(victim)) next.push_back(victim);
    }
    return next;
}

void StrikeCityWithLocusts(CityId city) {
    const int spared = PercentSpared(city, 90, 7);
    ScaleCityAttributeRoughly(city, CityAttribute::kDevelopment, spared);
    ScaleCityAttributeRoughly(city, CityAttribute::kLoyalty, spared);
    SetCityLocusts(city);
    // Locusts take away the mark of a good harvest, so the city drops out of the autumn report.
    ClearCityGoodHarvest(city);
}

void StartLocusts() {
    const CityList cities = DrawCities(kOutbreakChancePerCity, kMostLocustOutbreaks);
    if (cities.empty()) return;
    for (CityId city : cities) StrikeCityWithLocusts(city);
    GetEventPresenter().ShowAffectedCities(EventPicture::kLocusts, cities, FormatMessage(msg::kLocustsAppear));
}

void SpreadLocusts(const CityList& stricken) {
    // All old marks go before the first pick, so a swarm can move into a city that another has
    // just left. StrikeCityWithLocusts then marks each victim at once, which ranks it last for the
    // swarms still to move.
    for (CityId city : stricken) ClearCityLocusts(city);
    CityList next;
    for (CityId city : stricken) {
        const CityId victim = PickHighest(CollectCities(CityFilter::kAdjacent, city), [](CityId neighbour) {
            return HasCityLocusts(neighbour) ? 0 : RandomBelow(100) + 1;
        });
        if (IsNoCity(victim)) continue;
        StrikeCityWithLocusts(victim);
        next.push_back(victim);
    }
    GetEventPresenter().ShowAffectedCities(EventPicture::kLocusts, next, FormatMessage(msg::kLocustsSpread));
}

}  // namespace

void RunPlague() {
    const CityList stricken = CollectAllCitiesKeyed(CityFilter::kAll, HasCityPlague);
    if (stricken.empty()) {
        if (!ChancePercent(ChancesNow().plague_starts)) return;
        const CityList cities = DrawCities(kOutbreakChancePerCity, kMostPlagueOutbreaks);
        if (!cities.empty()) BringPlague(cities, msg::kPlagueAppears);
        return;
    }
    const CityList next = ChancePercent(ChancesNow().plague_ends) ? CityList() : PickNextPlagueCities(stricken);
    // The marks are cleared after the picks, which depend on them, and before BringPlague sets the
    // new ones.
    for (CityId city : stricken) ClearCityPlague(city);
    if (next.empty()) return Tell(msg::kPlagueEnds);
    BringPlague(next, msg::kPlagueSpreads);
}

void RunLocusts() {
    if (GetSeason() == Season::kWinter) return;
    const CityList stricken = CollectAllCitiesKeyed(CityFilter::kAll, HasCityLocusts);
    if (!stricken.empty()) {
        SpreadLocusts(stricken);
    } else if (ChancePercent(ChancesNow().locusts_start)) {
        StartLocusts();
    }
}

}  // namespace tessaral
