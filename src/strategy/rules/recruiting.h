// Finding undiscovered officers, and winning over those who are free or serve another. Every test comes out the same
// all month long. Each effect is a personnel officer's task and uses a command.
#pragma once

#include "core/records/ids.h"

namespace tessaral {

/// For searching and for recruiting.
constexpr int kRecruitVigour = 30;

enum class SearchResult { kNobody, kFound, kJoined };

/// Whom he would find there; none when he would fail.
OfficerId SearchCityChance(CityId city, OfficerId searcher);
bool SearchJoinTest(OfficerId searcher, OfficerId found);
SearchResult SearchCity(CityId city, OfficerId searcher);

bool RecruitFreeTest(OfficerId recruiter, OfficerId officer);
bool RecruitFreeOfficer(OfficerId recruiter, OfficerId officer);

enum class RecruitResult {
    kRefused,
    kJoined,
    kGovernorJoined,    ///< His former city wants a new governor, which is left to the caller.
    kJoinedWithCity,    ///< He governed it alone.
    kRecruiterTempted,  ///< He refused, and tried in vain to win the recruiter instead.
    kRecruiterDefected,
};

constexpr bool HasJoined(RecruitResult result) {
    return result == RecruitResult::kJoined || result == RecruitResult::kGovernorJoined ||
           result == RecruitResult::kJoinedWithCity;
}

/// Whether anything at all could make him leave that ruler.
bool CanBeSwayed(OfficerId officer, int loyalty, OfficerId ruler);
/// In percent.
int RecruitEnemyChance(OfficerId recruiter, OfficerId officer, int gold);
bool RecruitEnemyOfficerTest(OfficerId recruiter, OfficerId officer, int gold);
/// The gold is paid only when he joins, or when the recruiter makes off with it.
RecruitResult RecruitEnemyOfficer(OfficerId recruiter, OfficerId officer, int gold);

}  // namespace tessaral
