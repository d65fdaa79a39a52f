/*
 * Recruits officers, with or without a lord, and searches the ruler's own cities for somebody to
 * be found. A recruiting call looks at every pairing of the city's recruiters with the candidates,
 * keeps the worthiest officer who may be approached, and makes at most that one attempt. Tests and
 * rolls come first; only then does RecruitFreeOfficer or LureAway act on the choice. Searching
 * draws on the same list of recruiters, which is empty once the commands are used up.
 */
#include "strategy/computer/talent.h"

#include <algorithm>
#include <optional>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "messages/computer_rulers.h"
#include "strategy/computer/news.h"
#include "strategy/computer/temperament.h"
#include "strategy/rules/advice.h"
#include "strategy/rules/reach.h"
#include "strategy/rules/recruiting.h"
#include "strategy/rules/tasks.h"

namespace tessaral {
namespace {

constexpr int kMonthsBeforeRecruiting = 2;
constexpr int kLeastWorthToLure = 120;
/// Those who may have come of age this very month are left alone in January.
constexpr int kAgeOfNewcomers = 20;
constexpr int kBribeForPlayersOfficer = 1000;
constexpr int kBribeForOthers = 100;
constexpr int kHopelessAttemptChance = 2;

struct Approach {
    OfficerId recruiter;
    OfficerId officer;
    int worth = 0;
    int gold = 0;
};

OfficerList ListRecruiters(const StrategicScratch& scratch, CityId city) {
    if (!scratch.HasCommandsLeft()) return {};
    return ListCityOfficersForTask(city, {kRecruitVigour, Duty::kPersonnel});
}

OfficerList ListOfficersOfCities(OfficerFilter filter, const CityList& cities) {
    OfficerList officers;
    for (CityId city : cities) {
        const OfficerList here = CollectCityOfficers(filter, city);
        officers.insert(officers.end(), here.begin(), here.end());
    }
    return officers;
}

// A best ability of 90 and an average of 60 make 150. Officers under 120 are not lured; masterless
// men need no such minimum.
int WorthOf(OfficerId officer) { return GetOfficerBestAbility(officer) + GetOfficerAverageAbilityOf(officer); }

/// Without an adviser to judge the chances he courts nobody.
OfficerList ListOfficersWorthLuring(ForceId force, CityId city, RecruitScope scope) {
    if (IsNoOfficer(GetForceAdvisor(force))) return {};
    CityList cities = CollectCities(CityFilter::kAttackable | CityFilter::kForeign, city);
    // Leaves only the cities of players, so in this scope he courts nobody else's men.
    if (scope == RecruitScope::kPlayersOfficers) std::erase_if(cities, [](CityId c) { return !IsPlayerCity(c); });
    OfficerList officers = ListOfficersOfCities(OfficerFilter::kVassals, cities);
    std::erase_if(officers, [](OfficerId officer) {
        return (GetMonth() == 1 && GetOfficerAge(officer) <= kAgeOfNewcomers) || WorthOf(officer) < kLeastWorthToLure;
    });
    return officers;
}

/// The gold to offer him; nothing when the attempt is not to be made.
std::optional<int> DecideOffer(const StrategicScratch& scratch, OfficerId recruiter, OfficerId officer) {
    const bool serves_player = IsOfficerOfPlayerForce(officer);
    // Worth 150 gives 75 percent: 750 gold for a player's officer, 75 for another's.
    const int bribe = PercentOf(serves_player ? kBribeForPlayersOfficer : kBribeForOthers, WorthOf(officer) / 2);
    int gold = std::min(bribe, std::max(0, scratch.SpareGold()));

    const bool succeeds = RecruitEnemyOfficerTest(recruiter, officer, gold);
    if (!succeeds) {
        // Against a player he now and then tries in vain, in 2 of 100 cases, and then offers
        // nothing; officers of other rulers are left alone.
        if (!serves_player || !ChancePercent(kHopelessAttemptChance)) return std::nullopt;
        gold = 0;
    }
    // Since the gold is already cut to the spare sum, this bars only a ruler below his reserve:
    // spare 40 offers 40, spare -10 offers 0 and stops here.
    if (!serves_player && scratch.SpareGold() < gold) return std::nullopt;
    if (!ActsAgainstCityChance(GetOfficerCity(officer))) return std::nullopt;
    // The key depends on the pair alone, so asking again about the same two men gives the same
    // key.
    const RollKey key = recruiter.number() + officer.number();
    if (!JudgeWithAdvisor(GetForceAdvisor(scratch.force), key, succeeds)) return std::nullopt;
    return gold;
}

Approach ChooseApproach(const StrategicScratch& scratch, CityId city, const OfficerList& recruiters,
                        RecruitScope scope) {
    // Masterless men are looked for only in the wider scope and only in connected own cities; no
    // adviser is needed for them.
    const OfficerList masterless = scope == RecruitScope::kEverybody
                                       ? ListOfficersOfCities(OfficerFilter::kFree, ListConnectedOwnCities(city))
                                       : OfficerList{};
    const OfficerList serving = ListOfficersWorthLuring(scratch.force, city, scope);

    Approach best;
    const auto consider = [&best](OfficerId recruiter, OfficerId officer, int gold) {
        // Strictly greater, so the first pairing found keeps a tie. When nobody qualifies, `best`
        // stays as it began, and the caller tests for that.
        if (WorthOf(officer) > best.worth) best = {recruiter, officer, WorthOf(officer), gold};
    };
    for (OfficerId recruiter : recruiters) {
        for (OfficerId officer : masterless) {
            if (RecruitFreeTest(recruiter, officer)) consider(recruiter, officer, 0);
        }
        for (OfficerId officer : serving) {
            if (const auto gold = DecideOffer(scratch, recruiter, officer)) consider(recruiter, officer, *gold);
        }
    }
    return best;
}

void LureAway(const Approach& approach) {
    const OfficerId officer = approach.officer;
    // These are read before the attempt, because success changes his ruler and the news still has
    // to name the old one.
    const CityId city = GetOfficerCity(officer);
    const OfficerId lord = GetOfficerRuler(officer);
    const OfficerId rival = GetOfficerRuler(approach.recruiter);
    const bool serves_player = IsOfficerOfPlayerForce(officer);

    // The player hears of the approach even when it fails.
    if (serves_player) WarnPlayer(FormatMessage(msg::kOfficerApproached, city, officer));
    if (!HasJoined(RecruitEnemyOfficer(approach.recruiter, officer, approach.gold))) return;
    if (serves_player) {
        ShowOkMessage(FormatMessage(msg::kOwnOfficerLured, city, officer, lord, rival), SoundEffect::kFailure);
    } else {
        TellNews(FormatMessage(msg::kOfficerChangedLords, city, officer, lord, rival));
    }
}

}  // namespace

void RecruitComputerOfficers(const StrategicScratch& scratch, CityId city, RecruitScope scope) {
    const OfficerList recruiters = ListRecruiters(scratch, city);
    if (recruiters.empty() || GetTurnCounter() < kMonthsBeforeRecruiting) return;
    const Approach approach = ChooseApproach(scratch, city, recruiters, scope);
    if (IsNoOfficer(approach.officer)) return;
    if (IsOfficerFree(approach.officer)) {
        RecruitFreeOfficer(approach.recruiter, approach.officer);
    } else {
        LureAway(approach);
    }
}

void SearchComputerCity(const StrategicScratch& scratch, CityId city) {
    OfficerList searchers = ListRecruiters(scratch, city);
    if (searchers.empty()) return;
    SortOfficersByAttribute(searchers, OfficerAttribute::kPolitics);
    for (CityId place : ListConnectedOwnCities(city)) {
        // SearchCity runs only where the check has named somebody, and one such city ends the
        // call. The same man, first by politics, is considered for every city.
        if (IsNoOfficer(SearchCityChance(place, searchers.front()))) continue;
        SearchCity(place, searchers.front());
        return;
    }
}

}  // namespace tessaral
