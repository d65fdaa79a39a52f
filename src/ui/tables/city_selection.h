// Letting the player choose cities, from a table or on the map of the whole country. He switches between the two with
// the "more" button, and the next choice opens in the form that he used last.
//
//     const CityId target = SelectCityFromTable(cities, {.title = FormatMessage(msg::kWhereTo)});
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/records/ids.h"
#include "ui/tables/table_flags.h"

namespace tessaral {

enum class CityColumn {
    kName = 0,
    kRuler = 1,
    kGovernor = 2,
    kPopulation = 3,
    kSoldiers = 4,
    kReserve = 5,
    kLoyalty = 6,
    kDevelopment = 7,
    kFloodControl = 8,
    kCommerce = 9,
    kDefence = 10,
    kOfficers = 11,
    kFreeOfficers = 12,
    kMarket = 13,
    kEnemyNeighbours = 14,
    /// Whether the force in turn has a city next to it.
    kBordering = 15,
    kPlague = 16,
    kLocusts = 17,
    kFlood = 18,
    kTyphoon = 19,
    kGoodHarvest = 20,
    kPoorHarvest = 21,
};

using CityColumns = ColumnSet<CityColumn>;

inline constexpr CityColumns kUsualCityColumns{
    CityColumn::kRuler,    CityColumn::kGovernor,    CityColumn::kSoldiers,
    CityColumn::kLoyalty,  CityColumn::kDevelopment, CityColumn::kFloodControl,
    CityColumn::kCommerce, CityColumn::kDefence,     CityColumn::kOfficers};

struct CityTableRequest {
    /// One line of up to 74 bytes.
    std::string title;
    CityColumns columns = kUsualCityColumns;
    CityColumn sort = CityColumn::kName;
    TableFlag flags = TableFlag::kNone;
};

/// One city; kNoCity when cancelled.
CityId SelectCityFromTable(const CityList& cities, const CityTableRequest& request);

/// Up to `limit` cities, in the table's order: nothing when cancelled, an empty list for OK without a mark.
std::optional<CityList> SelectCitiesMulti(const CityList& cities, int limit, const CityTableRequest& request);

/// Keeps the choice on the screen and calls `on_pick` for each city clicked, until the player cancels.
void BrowseCities(const CityList& cities, const CityTableRequest& request, const std::function<void(CityId)>& on_pick);

}  // namespace tessaral
