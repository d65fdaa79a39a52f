// Letting the player choose a rank of general from a table that shows who holds each.
#pragma once

#include <string_view>
#include <vector>

#include "core/records/ids.h"
#include "ui/tables/table_flags.h"

namespace tessaral {

/// The holders are those of `force`. kNoRank when cancelled.
RankId SelectGeneralRank(ForceId force, const std::vector<RankId>& ranks, std::string_view title,
                         TableFlag flags = TableFlag::kNone);

}  // namespace tessaral
