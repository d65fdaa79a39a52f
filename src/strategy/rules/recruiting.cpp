/*
 * Decides whom a searching officer finds and whether free or serving officers come over, and
 * carries out what follows. The tests change nothing and roll with the turn's random numbers,
 * keyed in most cases by the two officers; the effects call the same tests, so a forecast and the
 * deed agree while their inputs stay the same. Against an enemy's officer, RecruitEnemyOfficer
 * rolls once and hands over to WinOver or BeRefused, which settle gold, hostility and allegiance.
 * The vigour, experience and command are charged last, whatever the outcome.
 */
#include "strategy/rules/recruiting.h"

#include <algorithm>

#include "core/game_observer.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"
#include "strategy/rules/tasks.h"

namespace tessaral {
namespace {

/// By SearchResult.
constexpr int kSearchExperience[] = {50, 200, 350};

constexpr int kFailedRecruitExperience = 100;
constexpr int kFreeRecruitExperience = 400;
constexpr int kEnemyRecruitExperience = 700;
constexpr int kCityRecruitExperience = 850;
constexpr int kCounterRecruitExperience = 200;

constexpr int kHostilityOfLostOfficer = 10;
constexpr int kHostilityOfLostGovernor = 15;
constexpr int kHostilityOfCourtedOfficer = 5;
constexpr int kHostilityOfCourtedGovernor = 8;

constexpr int kDevotedLoyalty = 90;
constexpr int kKindredDistance = 3;
constexpr int kPlainRefusalPercent = 80;

void SpendRecruitTask(ForceId force, OfficerId officer, int experience) {
    OfficerPerformTask(officer, kRecruitVigour, experience);
    UseForceCommands(force, 1);
}

void JoinAtSideOf(OfficerId officer, OfficerId host, JoinKind kind) {
    JoinForce(officer, GetOfficerForce(host), GetOfficerCity(host), kind);
}

// Experience of 12000 and politics of 70 make a skill of 80.
int GetSearchSkill(OfficerId searcher) { return GetOfficerExperience(searcher) / 1200 + GetOfficerPolitics(searcher); }

/// One who refuses may turn the tables.
RecruitResult CounterRecruit(OfficerId recruiter, OfficerId officer) {
    // No officer is named in the key, so this roll is shared by all refusals of the month: either
    // they are all plain, or each may go on to the counter-offer.
    if (TurnChancePercent(kPlainRefusalPercent, kNoOfficer, kNoOfficer)) return RecruitResult::kRefused;
    const OfficerId ruler = GetOfficerRuler(recruiter);
    const int loyalty = GetOfficerLoyalty(recruiter);
    // A ruler, a governor or a planted agent cannot be turned this way, nor can one whom
    // CanBeSwayed rules out; for them it stays a plain refusal.
    if (recruiter == ruler || IsOfficerGovernor(recruiter) || IsPlantedAgent(recruiter) ||
        !CanBeSwayed(recruiter, loyalty, ruler)) {
        return RecruitResult::kRefused;
    }
    const int appeal = GetOfficerCharm(GetOfficerRuler(officer)) + GetOfficerPolitics(officer);
    // Closeness to his own ruler, honour and loyalty hold the recruiter. Distance 25, honour 5 and
    // loyalty 60 give 50 + 30 + 60 = 140; against charm 90 and politics 80 that leaves a 30%
    // chance of defection.
    const int resistance =
        SubFloorZero(75, GetCompatibilityDistance(recruiter, ruler)) + 6 * GetOfficerHonour(recruiter) + loyalty;
    return TurnChancePercent(SubFloorZero(appeal, resistance), recruiter, officer) ? RecruitResult::kRecruiterDefected
                                                                                   : RecruitResult::kRecruiterTempted;
}

RecruitResult WinOver(OfficerId recruiter, OfficerId officer, int gold) {
    const ForceId force = GetOfficerForce(recruiter);
    const CityId city = GetOfficerCity(officer);
    const bool governor = IsOfficerGovernor(officer);
    SubForceGold(force, gold);
    // Has to come before he joins, while GetOfficerForce still names the force that loses him.
    AddForceHostility(GetOfficerForce(officer), force, governor ? kHostilityOfLostGovernor : kHostilityOfLostOfficer);

    // A governor who is the only serving officer stays where he is and brings the city along. With
    // even one other officer there, he leaves it and goes to the recruiter's city.
    if (governor && CollectCityOfficers(OfficerFilter::kServing, city).size() == 1) {
        JoinForce(officer, force, city, JoinKind::kFromService);
        TransferCity(city, force);
        GetGameObserver().OnCityChangedHands(city);
        return RecruitResult::kJoinedWithCity;
    }
    JoinAtSideOf(officer, recruiter, JoinKind::kFromService);
    return governor ? RecruitResult::kGovernorJoined : RecruitResult::kJoined;
}

RecruitResult BeRefused(OfficerId recruiter, OfficerId officer, int gold) {
    const ForceId force = GetOfficerForce(recruiter);
    const ForceId enemy = GetOfficerForce(officer);
    const RecruitResult result = CounterRecruit(recruiter, officer);
    // The roles are now reversed: the recruiter's old force pays the gold and resents the loss,
    // and the officer who turned him gains the experience. In the other case no gold is spent and
    // the courted officer's force takes offence.
    if (result == RecruitResult::kRecruiterDefected) {
        SubForceGold(force, gold);
        JoinAtSideOf(recruiter, officer, JoinKind::kFromService);
        AddOfficerExperience(officer, kCounterRecruitExperience);
        AddForceHostility(force, enemy, kHostilityOfLostOfficer);
    } else {
        AddForceHostility(enemy, force,
                          IsOfficerGovernor(officer) ? kHostilityOfCourtedGovernor : kHostilityOfCourtedOfficer);
    }
    return result;
}

int GetRecruitExperience(RecruitResult result) {
    // Must be tested first, because HasJoined is true for this result as well and would give the
    // smaller reward.
    if (result == RecruitResult::kJoinedWithCity) return kCityRecruitExperience;
    return HasJoined(result) ? kEnemyRecruitExperience : kFailedRecruitExperience;
}

}  // namespace

OfficerId SearchCityChance(CityId city, OfficerId searcher) {
    const OfficerList hidden = CollectCityOfficers(OfficerFilter::kUndiscovered, city);
    // A skill of 80 gives a 26% chance. An empty list has to be caught here, since there would be
    // nobody to draw below.
    if (hidden.empty() || !TurnChancePercent(GetSearchSkill(searcher) / 3, searcher, kNoOfficer)) return kNoOfficer;
    return hidden[TurnRandomBelow(static_cast<int>(hidden.size()), searcher, kNoOfficer)];
}

bool SearchJoinTest(OfficerId searcher, OfficerId found) {
    // Such a person can be found by a search but does not join through it; RecruitFreeTest has a
    // rule of its own for him.
    if (IsSpecialPerson(found)) return false;
    const OfficerId ruler = GetOfficerRuler(searcher);
    const int appeal = (GetOfficerCharm(ruler) / 2 + GetSearchSkill(searcher)) / 3;
    // A ruler's charm of 90 and a skill of 80 make (45 + 80) / 3 = 41; a distance of 20 between
    // ruler and found officer leaves 21%.
    return TurnChancePercent(SubFloorZero(appeal, GetCompatibilityDistance(ruler, found)), searcher, found);
}

SearchResult SearchCity(CityId city, OfficerId searcher) {
    SearchResult result = SearchResult::kNobody;
    if (const OfficerId found = SearchCityChance(city, searcher); !IsNoOfficer(found)) {
        // He is revealed before the second test, so he stays known even if he does not join.
        RevealOfficer(found);
        result = SearchJoinTest(searcher, found) ? SearchResult::kJoined : SearchResult::kFound;
        if (result == SearchResult::kJoined) JoinAtSideOf(found, searcher, JoinKind::kFromFreedom);
    }
    // The experience table is indexed by the result, so its order must follow that of the enum.
    SpendRecruitTask(GetOfficerForce(searcher), searcher, kSearchExperience[ToNumber(result)]);
    return result;
}

bool RecruitFreeTest(OfficerId recruiter, OfficerId officer) {
    const ForceId force = GetOfficerForce(recruiter);
    // Stands before the shunned force on purpose of order: a planted agent accepts even a force
    // that he shuns.
    if (IsPlantedAgent(officer)) return true;
    if (GetOfficerShunnedForce(officer) == force) return false;
    const OfficerId ruler = GetForceRuler(force);
    // For a special person only the force's prestige and the ruler's charm count: 400 and 90 give
    // 20 + 9 = 29%. For others, politics 70, charm 90 and distance 40 give 115 * 60 / 150 = 46%.
    const int chance = IsSpecialPerson(officer) ? GetForcePrestige(force) / 20 + GetOfficerCharm(ruler) / 10
                                                : MulDiv(GetOfficerPolitics(recruiter) + GetOfficerCharm(ruler) / 2,
                                                         kPercent - GetCompatibilityDistance(ruler, officer), 150);
    return TurnChancePercent(chance, recruiter, officer);
}

bool RecruitFreeOfficer(OfficerId recruiter, OfficerId officer) {
    const bool joins = RecruitFreeTest(recruiter, officer);
    if (joins) JoinAtSideOf(officer, recruiter, JoinKind::kFromFreedom);
    SpendRecruitTask(GetOfficerForce(recruiter), recruiter, joins ? kFreeRecruitExperience : kFailedRecruitExperience);
    return joins;
}

bool CanBeSwayed(OfficerId officer, int loyalty, OfficerId ruler) {
    if (loyalty == kMaxLoyalty || AreOfficersSameClan(officer, ruler)) return false;
    // High loyalty alone does not bar him; from 90 up he must also be within 3 of his ruler's
    // temperament.
    if (loyalty >= kDevotedLoyalty && GetCompatibilityDistance(officer, ruler) <= kKindredDistance) return false;
    return !IsOfficerPledged(officer) && !IsSpecialPerson(officer);
}

int RecruitEnemyChance(OfficerId recruiter, OfficerId officer, int gold) {
    const OfficerId his_ruler = GetOfficerRuler(officer);
    const int loyalty = GetOfficerLoyalty(officer);
    if (!CanBeSwayed(officer, loyalty, his_ruler)) return 0;
    // An agent comes back to the force that planted him with a 1% chance and to others not at all,
    // whatever the gold.
    if (IsPlantedAgent(officer)) return IsPlantedAgentOf(officer, GetOfficerForce(recruiter)) ? 1 : 0;
    // A recruiter who secretly works for the officer's force does not win anybody from it.
    if (IsPlantedAgentOf(recruiter, GetOfficerForce(officer))) return 0;

    const int resistance =
        SubFloorZero(loyalty + GetOfficerHonour(officer), GetCompatibilityDistance(officer, his_ruler) / 3);
    // Gold 1000, politics 80, experience 6000 and distance 20 give 20 + 60 + 2 - 5 + 18 = 95.
    // Loyalty 70, honour 5 and distance 30 from his own ruler resist with 65, which leaves 30%.
    const int appeal = gold / 50 + GetOfficerPolitics(recruiter) * 3 / 4 + GetOfficerExperience(recruiter) / 3000 -
                       GetCompatibilityDistance(officer, GetOfficerRuler(recruiter)) / 4 + 18;
    return std::max(0, appeal - resistance);
}

bool RecruitEnemyOfficerTest(OfficerId recruiter, OfficerId officer, int gold) {
    return TurnChancePercent(RecruitEnemyChance(recruiter, officer, gold), recruiter, officer);
}

RecruitResult RecruitEnemyOfficer(OfficerId recruiter, OfficerId officer, int gold) {
    // Read before the outcome, because a recruiter who defects already belongs to the other force
    // when the command is charged.
    const ForceId force = GetOfficerForce(recruiter);
    const RecruitResult result = RecruitEnemyOfficerTest(recruiter, officer, gold)
                                     ? WinOver(recruiter, officer, gold)
                                     : BeRefused(recruiter, officer, gold);
    SpendRecruitTask(force, recruiter, GetRecruitExperience(result));
    return result;
}

}  // namespace tessaral
