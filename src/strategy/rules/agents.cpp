/*
 * Selects officers for secret service or training and carries out either order. A planted agent
 * becomes a free officer in the target city, while his holding force remembers whom he really
 * serves. That record decides where he goes if an order later reaches him in another force's
 * service: he rejoins his true force instead of obeying. Both orders cost the force that gave them
 * one command, however they end.
 */
#include "strategy/rules/agents.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"

namespace tessaral {
namespace {

constexpr int kAgentVigour = 40;
constexpr int kTrainingVigour = 80;
constexpr int kTrainingMonths = 12;
constexpr int kPlantedExperience = 150;
constexpr int kErrandExperience = 100;

TaskDemands AgentDemands(TiredOfficers tired) { return {kAgentVigour, Duty::kSpecial, tired, IsAgentCandidate}; }

// If his true force owns the target he stays there; otherwise he goes to its seat.
AgentResult SlipHome(CityId target, OfficerId officer) {
    const ForceId home = GetOfficerHoldingForce(officer);
    const bool stays = GetCityOwner(target) == home;
    JoinForce(officer, home, stays ? target : GetForceSeat(home), JoinKind::kFromService);
    return stays ? AgentResult::kWentHomeToTarget : AgentResult::kWentHomeToCapital;
}

AgentResult TryToSettle(CityId target, OfficerId officer) {
    if (!AgentPlantSucceeds(officer)) return AgentResult::kRefused;
    // Read before he is made free, then stored as his holding force. SlipHome and AgentReturnsHome
    // later take his home from it.
    const ForceId force = GetOfficerForce(officer);
    MakeOfficerFree(officer, target);
    SetPlantedAgent(officer);
    SetOfficerHoldingForce(officer, force);
    return AgentResult::kPlanted;
}

}  // namespace

bool IsAgentCandidate(OfficerId officer) {
    return !IsOfficerRuler(officer) && !IsOfficerGovernor(officer) && GetOfficerLoyalty(officer) == kMaxLoyalty;
}

CityList ListAgentBaseCities(ForceId force) { return ListCitiesForTask(force, AgentDemands(TiredOfficers::kLeftOut)); }

CityList ChooseAgentTargetCities(const CityList& bases) {
    return CollectAllCitiesKeyed(CityFilter::kAll, [&](CityId city) {
        return std::any_of(bases.begin(), bases.end(), [city](CityId base) { return IsAttackableCity(base, city); });
    });
}

OfficerList ListAgentCandidates(CityId target, const CityList& bases, TiredOfficers tired) {
    CityList near = bases;
    // A target needs only one base within reach to be offered, so the bases that cannot reach this
    // one are dropped here.
    std::erase_if(near, [target](CityId base) { return !IsAttackableCity(base, target); });
    return ListOfficersForTask(near, AgentDemands(tired));
}

bool AgentPlantSucceeds(OfficerId officer) {
    // An ability of 76 counts as a renown of 9,500. Unless his fame is higher, 2,500 remain of
    // 12,000, and the square root makes that a 50 per cent chance. From a fame of 12,000 or an
    // ability of 96 the chance is zero.
    const int renown = std::max(GetOfficerFame(officer), 125 * GetOfficerBestAbility(officer));
    return TurnChancePercent(IntSqrt(SubFloorZero(12000, renown)), officer, kNoOfficer);
}

AgentResult PlantAgent(CityId target, OfficerId officer) {
    // Read before he changes sides, so that the command is charged to the force that sent him and
    // not to the one he joins.
    const ForceId force = GetOfficerForce(officer);
    const AgentResult result = IsPlantedAgent(officer) ? SlipHome(target, officer) : TryToSettle(target, officer);
    OfficerPerformTask(officer, kAgentVigour, result == AgentResult::kPlanted ? kPlantedExperience : kErrandExperience);
    UseForceCommands(force, 1);
    return result;
}

OfficerList ListTrainingCandidates(ForceId force, TiredOfficers tired) {
    return ListForceOfficersForTask(force, {kTrainingVigour, Duty::kSpecial, tired, IsAgentCandidate});
}

bool StartOfficerTraining(OfficerId officer) {
    // The command is charged while he still belongs to the force that gave the order; an agent
    // going home changes force below.
    UseForceCommands(GetOfficerForce(officer), 1);
    // His soldiers stay behind in the city he leaves, whether he goes to train or goes home.
    ReturnSoldiersToReserve(officer, GetOfficerCity(officer), GetOfficerSoldiers(officer));
    if (IsPlantedAgent(officer)) {
        AgentReturnsHome(officer);
        return false;
    }
    SubOfficerVigour(officer, kTrainingVigour);
    // He starts his twelve months without rank, discontent, pledge, hold or holding force. No
    // agent's home is lost by this, since agents have already left by the branch above.
    SetOfficerGeneralRank(officer, kNoRank);
    ClearOfficerDiscontent(officer);
    ClearOfficerPledged(officer);
    SetOfficerHoldMonths(officer, 0);
    SetOfficerHoldingForce(officer, kNoForce);
    SetOfficerTrainingMonths(officer, kTrainingMonths);
    SendOfficerToTraining(officer, GetOfficerCity(officer));
    return true;
}

void AgentReturnsHome(OfficerId officer) {
    const ForceId home = GetOfficerHoldingForce(officer);
    // He goes straight to the seat. PlantAgent uses SlipHome instead, which can leave him in the
    // target city.
    JoinForce(officer, home, GetForceSeat(home), JoinKind::kFromService);
    AddOfficerExperience(officer, kErrandExperience);
    LearnSkillsByExperience(officer);
}

}  // namespace tessaral
