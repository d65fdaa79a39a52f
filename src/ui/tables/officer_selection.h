// Letting the player choose officers from a table.
//
//     const OfficerId envoy = SelectOfficer(candidates, {.title = FormatMessage(msg::kWhichEnvoy),
//                                                        .columns = kOfficerTaskColumns,
//                                                        .sort = OfficerColumn::kCharm});
//
// An officer who `IsOfficerUnselectable` is listed greyed; closing the table takes that mark off all its officers.
// Unless the table is cancelled, each of them is left `IsOfficerChosen` exactly if he was chosen, which is also what
// `kReopen` and `kKeepMarks` take for the earlier choice.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/records/ids.h"
#include "ui/tables/table_flags.h"

namespace tessaral {

enum class OfficerColumn {
    kName = 0,
    kRuler = 1,
    kCity = 2,
    kTitle = 3,
    kVigour = 4,
    kActed = 5,
    kWar = 6,
    kIntelligence = 7,
    kPolitics = 8,
    kCharm = 9,
    kLoyalty = 10,
    kAge = 11,
    kExperience = 12,
    kFame = 13,
    kSoldiers = 14,
    kTraining = 15,
    kMorale = 16,
    kFormation = 17,
    kSkills = 18,
    kRank = 19,
    kDuty = 20,
    kPromotable = 21,
    kTreasures = 22,
    /// The days that are left after his march to `BattleCity`. In the long form only when it is asked for.
    kBattleDays = 23,
};

using OfficerColumns = ColumnSet<OfficerColumn>;

inline constexpr OfficerColumns kOfficerAbilityColumns{OfficerColumn::kWar, OfficerColumn::kIntelligence,
                                                       OfficerColumn::kPolitics, OfficerColumn::kCharm};
inline constexpr OfficerColumns kOfficerLoyaltyColumns = kOfficerAbilityColumns.With({OfficerColumn::kLoyalty});
/// For choosing who is to do something.
inline constexpr OfficerColumns kOfficerTaskColumns =
    kOfficerAbilityColumns.With({OfficerColumn::kVigour, OfficerColumn::kDuty});

struct OfficerTableRequest {
    /// One line of up to 74 bytes.
    std::string title;
    OfficerColumns columns;
    /// Without it the rows start in the list's order.
    std::optional<OfficerColumn> sort;
    TableFlag flags = TableFlag::kNone;
};

/// One officer; kNoOfficer when cancelled. The second form leaves the list in the table's order.
OfficerId SelectOfficer(OfficerList officers, const OfficerTableRequest& request);
OfficerId SelectOfficerFromTable(OfficerList& officers, const OfficerTableRequest& request);

/// Up to `limit` officers, in the table's order: nothing when cancelled, an empty list for OK without a mark. The
/// second form leaves the whole list in the table's order.
std::optional<OfficerList> SelectOfficersMulti(OfficerList officers, int limit, const OfficerTableRequest& request);
std::optional<OfficerList> RunOfficerTable(OfficerList& officers, int limit, const OfficerTableRequest& request);

/// Keeps the table on the screen and calls `on_pick` for each officer clicked, until the player cancels.
void BrowseOfficers(OfficerList officers, const OfficerTableRequest& request,
                    const std::function<void(OfficerId)>& on_pick);
/// From within `on_pick`, while nothing covers the table: moves the mark to another officer and redraws both rows.
void MarkOfficerInOpenTable(OfficerId officer);

}  // namespace tessaral
