/*
 * Runs the months that a planted agent spends in a foreign force and the pledges that he wins
 * there. The holding force is his true master, while the officer's force is the one that he serves
 * in appearance. In a pledged officer the same field names the force that won him. The hold months
 * time both an agent's mission and a pledge, so whoever starts one must reset them. Recall and
 * detection both end a mission through BringAgentHome.
 */
#include "calendar/officers/agents.h"

#include "calendar/presenter/narration.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/arithmetic.h"
#include "framework/base/random.h"
#include "messages/calendar/officers.h"
#include "messages/commands/shared.h"

namespace tessaral {
namespace {

constexpr int kActiveMonths = 3;
constexpr int kPledgeMonths = 4;
constexpr int kAgentExperience = 100;
constexpr int kMostLoyaltyToBeLured = 90;
constexpr int kLoyaltyBarringUnrest = 70;
constexpr int kLeastPrestigeToStirUnrest = 200;

// Zero marks an officer who is not to be lured. Among the rest, each point of missing loyalty adds
// 15, each point of honour below 15 adds 10, and distance from his ruler counts five times.
int ScoreLureTarget(OfficerId officer) {
    const OfficerId ruler = GetOfficerRuler(officer);
    if (IsOfficerPledged(officer) || IsPlantedAgent(officer) || IsSpecialPerson(officer) ||
        IsOfficerDiscontent(officer) || GetOfficerLoyalty(officer) > kMostLoyaltyToBeLured ||
        AreOfficersSameClan(officer, ruler)) {
        return 0;
    }
    return GetOfficerPolitics(officer) + GetOfficerIntelligence(officer) + GetOfficerWar(officer) +
           10 * SubFloorZero(15, GetOfficerHonour(officer)) + 15 * (kMaxLoyalty - GetOfficerLoyalty(officer)) +
           5 * GetCompatibilityDistance(officer, ruler);
}

// The target stays in his present force. His holding force and the months restarted at 0 are what
// LapsePledge later needs to end the pledge and report it.
void PledgeOfficer(OfficerId agent, OfficerId target) {
    const ForceId holder = GetOfficerHoldingForce(agent);
    SetOfficerPledged(target);
    SetOfficerHoldingForce(target, holder);
    SetOfficerHoldMonths(target, 0);
    SubOfficerLoyalty(target, RandomBelow(3) + 1);
    if (IsPlayerForce(holder)) Speak(agent, msg::kAgentWinsPledge, agent, target);
}

void TryLureOfficer(OfficerId agent) {
    const OfficerId target =
        PickHighest(CollectCityOfficers(OfficerFilter::kVassals, GetOfficerCity(agent)), ScoreLureTarget);
    if (IsNoOfficer(target)) return;
    const int affection = SubFloorZero(38, GetCompatibilityDistance(target, GetOfficerRuler(target)) / 2);
    // With honour 8, loyalty 80 and distance 20, affection is 38 - 10 = 28 and resistance 16 + 40
    // + 28 = 84. An agent of intelligence 90 then succeeds in 6 percent of his attempts.
    const int resistance = 2 * GetOfficerHonour(target) + GetOfficerLoyalty(target) / 2 + affection;
    if (ChancePercent(SubFloorZero(GetOfficerIntelligence(agent), resistance))) PledgeOfficer(agent, target);
}

bool AskToStirUnrest(OfficerId agent, CityId city) {
    Speaker speaker(agent);
    speaker.SayBriefly(msg::kAgentProposesUnrest, city, agent, GetForceRuler(GetOfficerHoldingForce(agent)));
    return Ask(msg::kAskStirUnrest);
}

void TryStirUnrest(OfficerId agent) {
    const CityId city = GetOfficerCity(agent);
    const ForceId holder = GetOfficerHoldingForce(agent);
    if (GetCityUnrest(city) != 0 || GetCityLoyalty(city) >= kLoyaltyBarringUnrest ||
        GetForcePrestige(holder) < kLeastPrestigeToStirUnrest)
        return;
    // Politics 60 and intelligence 80 make 20 + 40 = 60, which leaves a 15 percent chance against
    // a city loyalty of 45.
    const int eloquence = GetOfficerPolitics(agent) / 3 + GetOfficerIntelligence(agent) / 2;
    if (!ChancePercent(SubFloorZero(eloquence, GetCityLoyalty(city)))) return;
    // The player is asked only after the roll has succeeded, so a yes takes effect at once and a
    // no leaves the city as it was.
    if (IsPlayerForce(holder) && !AskToStirUnrest(agent, city)) return;

    SetCityUnrest(city, kMaxUnrest);
    SetCityUnrestForce(city, holder);
    SubCityLoyalty(city, RandomBelow(3) + 1);
}

void RunAgentAction(OfficerId agent) {
    // An agent whom no force has taken in has nobody to work against, yet the month still counts
    // towards his term.
    if (IsNoForce(GetOfficerForce(agent))) return;
    (ChancePercent(50) ? TryLureOfficer : TryStirUnrest)(agent);
}

// The order matters: the news and the return of soldiers need the city where he worked, and
// JoinForce then moves him to his master's seat.
void BringAgentHome(OfficerId agent, Message<2, 1> news) {
    const ForceId holder = GetOfficerHoldingForce(agent);
    const CityId city = GetOfficerCity(agent);
    if (IsPlayerForce(holder)) Tell(news, city, agent, GetForceRuler(holder));
    ReturnSoldiersToReserve(agent, city, GetOfficerSoldiers(agent));
    JoinForce(agent, holder, GetForceSeat(holder), JoinKind::kFromService);
    ClearOfficerActed(agent);
    AddOfficerExperience(agent, kAgentExperience);
    LearnSkillsByExperience(agent);
}

void RecallPlantedAgent(OfficerId agent) {
    // The deceived ruler must be told first, because after the return GetOfficerRuler names
    // another man.
    if (IsOfficerOfPlayerForce(agent)) TellBadNews(msg::kAgentWentHome, agent, GetOfficerRuler(agent));
    BringAgentHome(agent, msg::kAgentRecalled);
}

bool IsAgentOfLivingForce(OfficerId officer) {
    return IsPlantedAgent(officer) && !IsForceDestroyed(GetOfficerHoldingForce(officer));
}

OfficerId PickGuard(CityId city) {
    const OfficerId strategist = PickCityStrategist(city);
    const OfficerId advisor = GetForceAdvisor(GetCityOwner(city));
    // The advisor counts only while he is in this city, and he wins a tie in intelligence.
    if (GetOfficerCity(advisor) != city) return strategist;
    return IsNoOfficer(strategist) || GetOfficerIntelligence(advisor) >= GetOfficerIntelligence(strategist)
               ? advisor
               : strategist;
}

void SearchForAgents(CityId city) {
    const OfficerId guard = PickGuard(city);
    // A guard who is himself an agent or pledged finds nobody, and no second man searches in his
    // place.
    if (IsNoOfficer(guard) || IsPlantedAgent(guard) || IsOfficerPledged(guard)) return;
    for (OfficerId agent : CollectCityOfficersKeyed(OfficerFilter::kNonGovernors, city, IsAgentOfLivingForce)) {
        // Cover shrinks by 5 a month and is gone after six. A guard of intelligence 90 facing an
        // agent of two months has 45 - 20 = 25 percent.
        const int cover = SubFloorZero(30, 5 * GetOfficerHoldMonths(agent));
        if (!ChancePercent(SubFloorZero(GetOfficerIntelligence(guard) / 2, cover))) continue;
        if (IsOfficerOfPlayerForce(agent)) {
            Speak(guard, msg::kGuardNamesAgent, guard, GetOfficerRuler(guard), agent);
        } else {
            BringAgentHome(agent, msg::kAgentUnmasked);
        }
    }
}

}  // namespace

void RunPlantedAgentMonth(OfficerId officer) {
    if (!IsAgentOfLivingForce(officer)) return;
    // Read before the counter moves, so the month in which it reaches the maximum is not yet the
    // last.
    const bool term_over = GetOfficerHoldMonths(officer) == kMaxHoldMonths;
    if (IncrementOfficerHoldMonths(officer) <= kActiveMonths) RunAgentAction(officer);
    if (term_over && IsOfficerServing(officer) && !IsOfficerGovernor(officer)) RecallPlantedAgent(officer);
}

void LapsePledge(OfficerId officer) {
    // The counter moves only for pledged officers, since the first test shields an agent's own
    // months from this step.
    if (!IsOfficerPledged(officer) || IncrementOfficerHoldMonths(officer) < kPledgeMonths) return;
    ClearOfficerPledged(officer);
    SetOfficerHoldMonths(officer, 0);
    ReportSetback(GetOfficerHoldingForce(officer), msg::kPledgeLapsedReport, msg::kPledgeLapsed, officer);
    // Cleared last, because the report above still needs to know whose pledge has lapsed.
    SetOfficerHoldingForce(officer, kNoForce);
}

void RunAgentDetection() {
    for (CityId city : AllCities()) {
        if (!IsCityUnowned(city)) SearchForAgents(city);
    }
}

}  // namespace tessaral
