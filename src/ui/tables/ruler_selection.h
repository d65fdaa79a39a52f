// Letting the player choose forces, from a table of their rulers or on the map of the whole country.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/records/ids.h"
#include "ui/tables/table_flags.h"

namespace tessaral {

enum class RulerColumn {
    kName = 0,
    kCity = 1,
    kPrestige = 2,
    kGold = 3,
    kProvisions = 4,
    kSoldiers = 5,
    kHostility = 6,
    kAlliance = 7,
    kBordering = 8,
    kCities = 9,
    kOfficers = 10,
};

using RulerColumns = ColumnSet<RulerColumn>;

inline constexpr RulerColumns kRulerWealthColumns{RulerColumn::kCity, RulerColumn::kPrestige, RulerColumn::kGold,
                                                  RulerColumn::kProvisions};
inline constexpr RulerColumns kRulerDiplomacyColumns =
    kRulerWealthColumns.With({RulerColumn::kHostility, RulerColumn::kAlliance, RulerColumn::kBordering});

/// The rows start sorted by the rulers' names.
struct RulerTableRequest {
    /// The force that hostility, alliance and border refer to; may be none.
    ForceId viewer;
    /// One line of up to 74 bytes.
    std::string title;
    RulerColumns columns = kRulerDiplomacyColumns;
    TableFlag flags = TableFlag::kNone;
};

/// One force; kNoForce when cancelled.
ForceId SelectRulerFromTable(const ForceList& forces, const RulerTableRequest& request);

/// Up to `limit` forces, in the table's order: nothing when cancelled, an empty list for OK without a mark.
std::optional<ForceList> RunRulerTable(const ForceList& forces, int limit, const RulerTableRequest& request);

/// Keeps the choice on the screen and calls `on_pick` for each force clicked, until the player cancels.
void BrowseRulers(const ForceList& forces, const RulerTableRequest& request,
                  const std::function<void(ForceId)>& on_pick);

}  // namespace tessaral
