/*
 * Chooses and carries out plots against foreign cities, and plants agents in the target of a
 * postponed attack. Each Try function makes its checks and rolls before it acts, and true means
 * that the plot was carried out. The callers stop at the first true, which holds a city to one
 * plot per call. Plotters come from ListCityPlotters, which gives nobody once the commands are
 * used up.
 */
#include "strategy/computer/intrigue.h"

#include <algorithm>

#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/game_state.h"
#include "core/records/officer.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "core/rules/territory.h"
#include "framework/base/random.h"
#include "messages/computer_rulers.h"
#include "strategy/computer/news.h"
#include "strategy/computer/temperament.h"
#include "strategy/rules/agents.h"
#include "strategy/rules/plots.h"
#include "strategy/rules/tasks.h"
#include "ui/map/map_animation.h"

namespace tessaral {
namespace {

constexpr int kHostilityForSabotage = 80;
/// Only the deepest hatred makes it at all likely.
constexpr int kHostilityWithoutScruple = 90;
constexpr int kHostilityForRumours = 50;
/// In a larger garrison an agent would not be sent into battle.
constexpr int kGarrisonTooLargeForAgent = 10;
constexpr int kAbilityTooGoodForAgent = 90;

OfficerList ListCityPlotters(const StrategicScratch& scratch, CityId city) {
    if (!scratch.HasCommandsLeft()) return {};
    return ListCityOfficersForTask(city, {kPlotVigour, Duty::kPlots});
}

int HostilityToward(OfficerId plotter, CityId target) {
    return GetForceHostility(GetOfficerForce(plotter), GetCityOwner(target));
}

bool TryIncitingGovernor(OfficerId plotter, CityId target) {
    if (!IsPlayerCity(target) || !InciteGovernorTest(plotter, target) || !ActsAgainstCityChance(target)) return false;
    InciteGovernor(plotter, target);
    WarnPlayer(FormatMessage(msg::kOfficerApproached, target, GetCityGovernor(target)));
    return true;
}

bool TrySabotage(OfficerId plotter, CityId target) {
    const int hostility = HostilityToward(plotter, target);
    if (hostility < kHostilityForSabotage || SabotageDefenceTest(plotter, target) == SabotageResult::kFoiled)
        return false;
    if (!ActsAgainstCityChance(target) || !DoesForceBorderCity(GetOfficerForce(plotter), target)) return false;
    // Whole-number division makes this rare: hostility 99 gives 9 / 10 = 0 percent, and 100 gives
    // 10 / 10 = 1.
    if (!ChancePercent(std::max(0, hostility - kHostilityWithoutScruple) / 10)) return false;
    SabotageDefence(plotter, target);
    PlayMapAnimationAtCity(target, MapAnimation::kSabotage);
    if (IsPlayerCity(target)) WarnPlayer(FormatMessage(msg::kOwnWallsSabotaged, target));
    return true;
}

bool TryRumours(OfficerId plotter, CityId target) {
    if (SpreadRumoursDegree(plotter, target) == 0 || !ActsAgainstCityChance(target)) return false;
    // Hostility 70 gives a chance of 20 percent; at 50 or below it is 0.
    if (!ChancePercent(std::max(0, HostilityToward(plotter, target) - kHostilityForRumours))) return false;
    const OfficerId victim = SpreadRumours(plotter, target).officer;
    const OfficerId ruler = GetCityRulerOfficer(target);
    if (IsPlayerCity(target)) WarnPlayer(FormatMessage(msg::kRumoursInOwnCity, target, ruler, ruler, victim));
    return true;
}

bool TryRiot(OfficerId plotter, CityId target) {
    if (GetCityUnrest(target) != 0 || !InciteRiotTest(plotter, target)) return false;
    InciteRiot(plotter, target);
    return true;
}

bool TryWinningDefector(OfficerId plotter, CityId target) {
    // Takes the first serving officer who can be won, not the best; those already pledged are
    // skipped.
    for (OfficerId officer : CollectCityOfficers(OfficerFilter::kServing, target)) {
        if (IsOfficerPledged(officer) || !SecretDefectorTest(plotter, officer)) continue;
        WinSecretDefector(plotter, officer);
        if (IsPlayerCity(target)) WarnPlayer(FormatMessage(msg::kOfficerApproached, target, officer));
        return true;
    }
    return false;
}

/// A good fighter whom nobody knows, from too far away to march with the army.
int AgentCandidateKey(OfficerId officer, CityId target) {
    // Zero rules a man out, because PlantComputerAgents stops at the first zero key.
    if (AreOfficersSameClan(officer, GetOfficerRuler(officer))) return 0;
    if (GetOfficerBestAbility(officer) >= kAbilityTooGoodForAgent) return 0;
    // Fame counts against him: war 80 with fame 2500 gives 80 - 25 = 55.
    const int obscure_prowess = std::max(0, GetOfficerWar(officer) - GetOfficerFame(officer) / 100);
    const int remoteness = std::max(0, GetCityDistance(GetOfficerCity(officer), target, MarchMode::kAnyRoad) - 1);
    // With 55 and a distance of 4 this is 55 * 3 / 10 = 16. A distance of 1 gives 0, and so does a
    // product under 10.
    return obscure_prowess * remoteness / 10;
}

}  // namespace

void RunComputerPlotsAgainstCity(const StrategicScratch& scratch, CityId city) {
    // In the very first turn he plots only from kDifficultyHard upward.
    if (GetTurnCounter() == 0 && GetDifficulty() < kDifficultyHard) return;
    const OfficerList plotters = ListCityPlotters(scratch, city);
    if (plotters.empty()) return;
    CityList targets = CollectCities(CityFilter::kForeign, city);
    // Shuffled once, so that no city is favoured by its place in the list; every plotter then
    // meets the targets in the same order.
    ShuffleCityList(targets);
    // One plotter tries the three plots on each target before the next plotter has his turn.
    for (OfficerId plotter : plotters) {
        for (CityId target : targets) {
            if (TryIncitingGovernor(plotter, target) || TrySabotage(plotter, target) || TryRumours(plotter, target))
                return;
        }
    }
}

void RunComputerOfficerPlots(const StrategicScratch& scratch, CityId city, CityId target) {
    for (OfficerId plotter : ListCityPlotters(scratch, city)) {
        if (TryRiot(plotter, target) || TryWinningDefector(plotter, target)) return;
    }
}

void PlantComputerAgents(const StrategicScratch& scratch, CityId target) {
    if (!scratch.HasCommandsLeft()) return;
    if (std::ssize(CollectCityOfficers(OfficerFilter::kServing, target)) >= kGarrisonTooLargeForAgent) return;
    const auto key = [target](OfficerId officer) { return AgentCandidateKey(officer, target); };
    OfficerList candidates = ListAgentCandidates(target, ListAgentBaseCities(scratch.force));
    SortOfficersByKey(candidates, key);
    for (OfficerId officer : candidates) {
        // Relies on the sort putting the highest keys first: after a zero nobody suitable can
        // follow.
        if (key(officer) == 0) return;
        // Asked before planting, so a man who would fail is passed over and the next in the list
        // is tried.
        if (!AgentPlantSucceeds(officer)) continue;
        PlantAgent(target, officer);
        return;
    }
}

}  // namespace tessaral
