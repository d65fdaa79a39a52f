/*
 * Keeps a fixed table of ranks and answers for a rank's name, soldier limit and required fame.
 * There are two fallbacks: GetOfficeRank sends an invalid number to the last row, while the limit,
 * fame and name-or-dashes queries first test for kNoRank and take a separate unranked entry. All
 * entries are constant, so a reference handed out stays good for the whole run.
 */
#include "core/records/ranks.h"

#include "framework/text/big5.h"

namespace tessaral {
namespace {

// A rank's index is its row, so the order must not change. Limit and fame never rise from one row
// to the next, and through row 50 the limit is the fame plus 10,000.
constexpr OfficeRank kRanks[kRankCount] = {
    {"大"_big5, 20000, 10000},   // 0
    {"驃騎"_big5, 19000, 9000},  // 1
    {"車騎"_big5, 19000, 9000},  // 2
    {"衛"_big5, 18500, 8500},    // 3
    {"征東"_big5, 18000, 8000},  // 4
    {"征南"_big5, 18000, 8000},  // 5
    {"征西"_big5, 18000, 8000},  // 6
    {"征北"_big5, 18000, 8000},  // 7
    {"鎮東"_big5, 17500, 7500},  // 8
    {"鎮南"_big5, 17500, 7500},  // 9
    {"鎮西"_big5, 17500, 7500},  // 10
    {"鎮北"_big5, 17500, 7500},  // 11
    {"安東"_big5, 17000, 7000},  // 12
    {"安南"_big5, 17000, 7000},  // 13
    {"安西"_big5, 17000, 7000},  // 14
    {"安北"_big5, 17000, 7000},  // 15
    {"平東"_big5, 16500, 6500},  // 16
    {"平南"_big5, 16500, 6500},  // 17
    {"平西"_big5, 16500, 6500},  // 18
    {"平北"_big5, 16500, 6500},  // 19
    {"前"_big5, 16000, 6000},    // 20
    {"後"_big5, 16000, 6000},    // 21
    {"左"_big5, 16000, 6000},    // 22
    {"右"_big5, 16000, 6000},    // 23
    {"龍驤"_big5, 15500, 5500},  // 24
    {"征虜"_big5, 15500, 5500},  // 25
    {"鎮軍"_big5, 15500, 5500},  // 26
    {"安遠"_big5, 15500, 5500},  // 27
    {"輔國"_big5, 15500, 5500},  // 28
    {"武衛"_big5, 15000, 5000},  // 29
    {"建威"_big5, 15000, 5000},  // 30
    {"建武"_big5, 15000, 5000},  // 31
    {"振威"_big5, 14500, 4500},  // 32
    {"振武"_big5, 14500, 4500},  // 33
    {"奮威"_big5, 14500, 4500},  // 34
    {"奮武"_big5, 14500, 4500},  // 35
    {"揚威"_big5, 14000, 4000},  // 36
    {"揚武"_big5, 14000, 4000},  // 37
    {"強弓"_big5, 13500, 3500},  // 38
    {"蕩寇"_big5, 13000, 3000},  // 39
    {"昭文"_big5, 13000, 3000},  // 40
    {"討逆"_big5, 12500, 2500},  // 41
    {"破虜"_big5, 12500, 2500},  // 42
    {"鷹揚"_big5, 12000, 2000},  // 43
    {"折衝"_big5, 12000, 2000},  // 44
    {"虎烈"_big5, 12000, 2000},  // 45
    {"威遠"_big5, 12000, 2000},  // 46
    {"伏波"_big5, 11500, 1500},  // 47
    {"虎威"_big5, 11500, 1500},  // 48
    {"橫江"_big5, 11000, 1000},  // 49
    {"安國"_big5, 11000, 1000},  // 50
    {"軍師"_big5, 10000, 600},   // 51
    {"牙門"_big5, 10000, 600},   // 52
    {"偏"_big5, 9000, 300},      // 53
    {"裨"_big5, 9000, 300},      // 54
};

// Stands outside kRanks because its limit of 5,000 lies below the last row's 9,000, though both
// ask for 300 fame.
constexpr OfficeRank kUnranked = {"－－－－"_big5, 5000, 300};

// The test for kNoRank must come first: GetOfficeRank alone would give the last row and so a limit
// of 9,000.
const OfficeRank& GetRankOrUnranked(RankId rank) { return IsNoRank(rank) ? kUnranked : GetOfficeRank(rank); }

}  // namespace

const OfficeRank& GetOfficeRank(RankId rank) { return kRanks[rank.valid() ? rank.index() : kRankCount - 1]; }

// Checks validity itself, since GetOfficeRank would turn a missing rank into 裨將軍.
std::string GetRankNameWithSuffix(RankId rank) {
    return rank.valid() ? std::string(GetOfficeRank(rank).name).append("將軍"_big5) : "";
}

std::string GetRankNameOrNone(RankId rank) {
    return IsNoRank(rank) ? std::string(kUnranked.name) : GetRankNameWithSuffix(rank);
}

int GetRankSoldierLimit(RankId rank) { return GetRankOrUnranked(rank).soldier_limit; }

int GetRankRequiredFame(RankId rank) { return GetRankOrUnranked(rank).required_fame; }

}  // namespace tessaral
