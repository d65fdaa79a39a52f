// The 55 ranks of general. A rank is earned by fame and lets its holder lead more soldiers.
#pragma once

#include <string>
#include <string_view>

#include "core/records/ids.h"

namespace tessaral {

struct OfficeRank {
    std::string_view name;  ///< Without "將軍".
    int soldier_limit;
    int required_fame;
};

/// A number without a rank reaches the lowest.
const OfficeRank& GetOfficeRank(RankId rank);
/// Empty for kNoRank.
std::string GetRankNameWithSuffix(RankId rank);
/// Dashes for kNoRank.
std::string GetRankNameOrNone(RankId rank);
/// 5,000 for kNoRank.
int GetRankSoldierLimit(RankId rank);
/// 300 for kNoRank.
int GetRankRequiredFame(RankId rank);

}  // namespace tessaral
