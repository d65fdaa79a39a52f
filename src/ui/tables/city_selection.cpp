/*
 * Describes the columns of a city table and passes them, with the caller's cities, to one shared
 * choice that runs as a table or a map. The columns are functions of a city and are bound to
 * places in the caller's list only when a table is set up. The public functions differ just in how
 * the choice is run: for one city, for several, or repeatedly until cancelled.
 */
#include "ui/tables/city_selection.h"

#include "core/records/city.h"
#include "core/records/turn.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "framework/base/run_state.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"
#include "ui/tables/table_or_map.h"

namespace tessaral {
namespace {

constexpr int kPeoplePerPopulationUnit = 100;

// One object for single, multiple and browsing choices, so what it remembers of the last use
// carries over between them.
RunState<TableOrMap<CityId>> city_choice;

/// Tables start in descending order, in which the first city is to come first.
int NumberKey(CityId c) { return -c.number(); }

// A stored population of 250 is shown as 25000 people.
int CountPeople(CityId c) { return GetCityPopulation(c) * kPeoplePerPopulationUnit; }

// The filter is a template argument so that each kind of officer gets a plain function of the
// city, as a column descriptor needs.
template <OfficerFilter Filter>
int CountOfficers(CityId c) {
    return static_cast<int>(CollectCityOfficers(Filter, c).size());
}

int CountEnemyNeighbours(CityId c) {
    return static_cast<int>(CollectCities(CityFilter::kAdjacent | CityFilter::kAttackable, c).size());
}
// Both forms fill the 8 bytes of the column: the two bytes of 無 are padded with six blanks, and a
// count takes four places before the four bytes of 城市.
std::string EnemyNeighboursText(CityId c) {
    const int count = CountEnemyNeighbours(c);
    return count == 0 ? Format("%8s", "無"_big5) : Format("%4u城市"_big5, count);
}

// The test for a force comes first, so that borders are not looked up for nobody.
bool BordersForceInTurn(CityId c) { return !IsNoForce(CurrentForce()) && DoesForceBorderCity(CurrentForce(), c); }

template <CityAttribute Condition>
bool Feels(CityId c) {
    return GetCityAttribute(c, Condition) != 0;
}

/// In the order of `CityColumn`.
constexpr ColumnDescriptor<CityId> kColumns[] = {
    {.title = "城市"_big5, .width = 6, .value = NumberKey, .text = GetCityName},
    {.title = "君主名"_big5, .width = 8, .person = GetCityRulerOfficer},
    {.title = "太守名"_big5, .width = 8, .person = GetCityGovernor},
    {.title = "人口"_big5, .width = 7, .value = CountPeople},
    {.title = "士兵數"_big5, .width = 7, .value = SumCityOfficerSoldiers},
    {.title = "預備兵"_big5, .width = 7, .value = GetCityReserve},
    {.title = "民忠"_big5, .width = 4, .value = GetCityLoyalty},
    {.title = "開發"_big5, .width = 4, .value = GetCityDevelopment},
    {.title = "治水"_big5, .width = 4, .value = GetCityFloodControl},
    {.title = "商業"_big5, .width = 4, .value = GetCityCommerce},
    {.title = "防禦"_big5, .width = 4, .value = GetCityDefence},
    {.title = "武將"_big5, .width = 4, .value = CountOfficers<OfficerFilter::kServing>},
    {.title = "在野"_big5, .width = 4, .value = CountOfficers<OfficerFilter::kFree>},
    {.title = "商人"_big5, .width = 4, .flag = HasCityMarket},
    {.title = "鄰接敵數"_big5, .width = 8, .value = CountEnemyNeighbours, .text = EnemyNeighboursText},
    {.title = "鄰接"_big5, .width = 4, .flag = BordersForceInTurn},
    {.title = "瘟疫"_big5, .width = 4, .flag = Feels<CityAttribute::kPlague>},
    {.title = "蝗災"_big5, .width = 4, .flag = Feels<CityAttribute::kLocusts>},
    {.title = "洪水"_big5, .width = 4, .flag = Feels<CityAttribute::kFlood>},
    {.title = "颱風"_big5, .width = 4, .flag = Feels<CityAttribute::kTyphoon>},
    {.title = "豐收"_big5, .width = 4, .flag = Feels<CityAttribute::kGoodHarvest>},
    {.title = "歉收"_big5, .width = 4, .flag = Feels<CityAttribute::kPoorHarvest>},
};

// The bound columns hold `cities` by reference, so the list must outlive the setup. The long list
// ends at kPoorHarvest; a column added after that would have to be named here instead.
TableSetup SetUpCityTable(const CityList& cities, const CityTableRequest& request) {
    TableSetup setup{.title = request.title,
                     .columns = BindColumns<CityId>(kColumns, [&cities](int entry) { return cities[entry]; }),
                     .short_list = ListColumns(request.columns, CityColumn::kPoorHarvest),
                     .long_list = ListColumnsUpTo(ToNumber(CityColumn::kPoorHarvest)),
                     .sort_key = ToNumber(request.sort),
                     .mode = {.flags = request.flags}};
    // With no force in turn this column would say no for every city. It stays in the short list if
    // the caller asked for it.
    if (IsNoForce(CurrentForce())) std::erase(setup.long_list, ToNumber(CityColumn::kBordering));
    return setup;
}

}  // namespace

CityId SelectCityFromTable(const CityList& cities, const CityTableRequest& request) {
    return city_choice->ChooseOne(cities, SetUpCityTable(cities, request));
}

std::optional<CityList> SelectCitiesMulti(const CityList& cities, int limit, const CityTableRequest& request) {
    return city_choice->ChooseSeveral(cities, limit, SetUpCityTable(cities, request));
}

void BrowseCities(const CityList& cities, const CityTableRequest& request, const std::function<void(CityId)>& on_pick) {
    city_choice->Browse(cities, SetUpCityTable(cities, request), on_pick);
}

}  // namespace tessaral
