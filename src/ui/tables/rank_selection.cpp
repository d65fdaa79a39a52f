/*
 * Lets the player pick one rank from a table that shows its soldier limit, the fame it requires
 * and its present holder in the given force. Columns reach a rank through its place in the
 * caller's list, and the marked row is turned back into a rank at the end.
 */
#include "ui/tables/rank_selection.h"

#include "core/records/officer.h"
#include "core/records/ranks.h"
#include "core/rules/standing.h"
#include "framework/base/run_state.h"
#include "framework/text/big5.h"
#include "ui/tables/table_window.h"

namespace tessaral {
namespace {

RunState<TableState> rank_table_state;

enum class RankColumn { kName, kSoldierLimit, kRequiredFame, kHolder };

// The force goes with the rank because the holder is looked up within it.
struct RankRow {
    RankId rank;
    ForceId force;
};

std::string NameText(RankRow row) { return GetRankNameWithSuffix(row.rank); }
// Also the key of the name column, so sorting by name gives the order of the limits, not that of
// the text.
int SoldierLimit(RankRow row) { return GetRankSoldierLimit(row.rank); }
int RequiredFame(RankRow row) { return GetRankRequiredFame(row.rank); }
OfficerId Holder(RankRow row) { return FindOfficerWithRank(row.force, row.rank); }
std::string HolderText(RankRow row) {
    return IsNoOfficer(Holder(row)) ? std::string("－－－－"_big5) : GetOfficerName(Holder(row));
}

/// In the order of `RankColumn`.
constexpr ColumnDescriptor<RankRow> kColumns[] = {
    {.title = "將軍"_big5, .width = 10, .value = SoldierLimit, .text = NameText},
    {.title = "最多士兵"_big5, .width = 8, .value = SoldierLimit},
    {.title = "需要勇名"_big5, .width = 8, .value = RequiredFame},
    {.title = "武將名"_big5, .width = 8, .person = Holder, .text = HolderText},
};

}  // namespace

RankId SelectGeneralRank(ForceId force, const std::vector<RankId>& ranks, std::string_view title, TableFlag flags) {
    // Refers to the caller's list, which outlives the table because the table is local to this
    // call.
    const auto row_of = [&ranks, force](int entry) { return RankRow{ranks[entry], force}; };
    SelectionList rows(ranks.size(), 1);
    TableWindow table({.title = std::string(title),
                       .columns = BindColumns<RankRow>(kColumns, row_of),
                       .short_list = ListColumnsUpTo(ToNumber(RankColumn::kHolder)),
                       .sort_key = ToNumber(RankColumn::kRequiredFame),
                       .mode = {.flags = flags, .single = true}},
                      rows, *rank_table_state);
    // Any end but a pick gives kNoRank, so front() is reached only when a row was picked.
    return table.Run() == SelectionEnd::kPicked ? rows.Marked(ranks).front() : kNoRank;
}

}  // namespace tessaral
