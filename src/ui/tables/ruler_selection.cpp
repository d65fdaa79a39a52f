/*
 * Offers a list of forces as a table with one row per force, from which the player picks one,
 * marks several or goes on picking until cancelling. The three entry points build the same
 * `TableSetup` from the caller's list and request, and hand it to one shared `ruler_choice`. Each
 * column function receives a `RulerRow` made from a list index and queries the game records at
 * that moment, so no figures are stored here.
 */
#include "ui/tables/ruler_selection.h"

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/relations.h"
#include "core/rules/territory.h"
#include "framework/base/run_state.h"
#include "framework/text/big5.h"
#include "framework/text/format.h"
#include "ui/tables/table_or_map.h"

namespace tessaral {
namespace {

RunState<TableOrMap<ForceId>> ruler_choice;

// The viewer travels in every row because the descriptors hold plain function pointers, which
// could not capture it, while hostility, alliance and border need both forces.
struct RulerRow {
    ForceId force;
    ForceId viewer;
};

// Turns a query on a force into a function of a row. As the query is a template argument, nothing
// is captured and the result still fits a descriptor's pointer, whether it returns a number or an
// officer.
template <auto Get>
auto OfForce(RulerRow row) {
    return Get(row.force);
}

CityId CityOfRuler(RulerRow row) { return GetOfficerCity(GetForceRuler(row.force)); }
// Negated, so ascending order puts the higher city number first: city 12 becomes -12 and comes
// before city 3 with -3.
int CityKeyOf(RulerRow row) { return -CityOfRuler(row).number(); }
std::string CityText(RulerRow row) { return GetCityName(CityOfRuler(row)); }

// The viewer has no hostility towards itself. One more than the maximum puts its row behind a
// force that stands at the maximum.
int HostilityKey(RulerRow row) {
    return row.force == row.viewer ? kMaxHostility + 1 : GetForceHostility(row.force, row.viewer);
}
// The dashes keep the made-up key of the viewer's own row off the screen, in the same five places
// as a number.
std::string HostilityText(RulerRow row) { return row.force == row.viewer ? "  ---" : Format("%5u", HostilityKey(row)); }

int AllianceMonths(RulerRow row) { return GetAllianceMonths(row.viewer, row.force); }
bool BordersViewer(RulerRow row) { return DoForcesShareBorder(row.viewer, row.force); }
// Collects the cities anew on each call, so sorting by this column does it twice per comparison.
int CountCities(RulerRow row) { return static_cast<int>(CollectForceCities(CityFilter::kOwn, row.force).size()); }

/// In the order of `RulerColumn`.
constexpr ColumnDescriptor<RulerRow> kColumns[] = {
    {.title = "君主名"_big5, .width = 10, .person = OfForce<GetForceRuler>},
    {.title = "所在"_big5, .width = 4, .value = CityKeyOf, .text = CityText},
    {.title = "名聲"_big5, .width = 4, .value = OfForce<GetForcePrestige>},
    {.title = " 金 "_big5, .width = 7, .value = OfForce<GetForceGold>},
    {.title = "軍糧"_big5, .width = 7, .value = OfForce<GetForceProvisions>},
    {.title = "士兵"_big5, .width = 7, .value = OfForce<GetForceTotalSoldiers>},
    {.title = "敵對"_big5, .width = 5, .value = HostilityKey, .text = HostilityText},
    {.title = "同盟"_big5, .width = 9, .value = AllianceMonths},
    {.title = "鄰接"_big5, .width = 5, .flag = BordersViewer},
    {.title = "城市"_big5, .width = 5, .value = CountCities},
    {.title = "武將"_big5, .width = 5, .value = OfForce<CountForceOfficers>},
};

// The long form when there is no viewer. Hostility, alliance and border are relations to a viewer,
// so they are left out; prestige is not listed either.
constexpr RulerColumns kColumnsWithoutViewer{RulerColumn::kCity,     RulerColumn::kGold,   RulerColumn::kProvisions,
                                             RulerColumn::kSoldiers, RulerColumn::kCities, RulerColumn::kOfficers};

TableSetup SetUpRulerTable(const ForceList& forces, const RulerTableRequest& request) {
    // Bounds both column lists, so it has to name the last enumerator: a column added behind it
    // would appear in neither.
    constexpr RulerColumn kLast = RulerColumn::kOfficers;
    // Holds the caller's list by reference, and the bound columns copy this function. The list
    // must therefore outlive the setup and keep its order meanwhile.
    const auto row_of = [&forces, viewer = request.viewer](int entry) { return RulerRow{forces[entry], viewer}; };
    // With the default request the short list becomes 0, 1, 2, 3, 4, 6, 7, 8; the long list with a
    // viewer is 0 to 10.
    return {.title = request.title,
            .columns = BindColumns<RulerRow>(kColumns, row_of),
            .short_list = ListColumns(request.columns, kLast),
            .long_list = IsNoForce(request.viewer) ? ListColumns(kColumnsWithoutViewer, kLast)
                                                   : ListColumnsUpTo(ToNumber(kLast)),
            .sort_key = ToNumber(RulerColumn::kName),
            .mode = {.flags = request.flags}};
}

}  // namespace

ForceId SelectRulerFromTable(const ForceList& forces, const RulerTableRequest& request) {
    return ruler_choice->ChooseOne(forces, SetUpRulerTable(forces, request));
}

std::optional<ForceList> RunRulerTable(const ForceList& forces, int limit, const RulerTableRequest& request) {
    return ruler_choice->ChooseSeveral(forces, limit, SetUpRulerTable(forces, request));
}

void BrowseRulers(const ForceList& forces, const RulerTableRequest& request,
                  const std::function<void(ForceId)>& on_pick) {
    ruler_choice->Browse(forces, SetUpRulerTable(forces, request), on_pick);
}

}  // namespace tessaral
