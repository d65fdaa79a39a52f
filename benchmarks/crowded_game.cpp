/*
 * Loads each scenario in turn to find the one with the most forces, then starts that one and plays
 * it on for the months asked.
 */
#include "benchmarks/crowded_game.h"

#include "core/rules/queries.h"
#include "tools/autoplay/campaign.h"

namespace tessaral {
namespace {

int FindScenarioWithMostForces() {
    int crowded = 1;
    std::size_t most_forces = 0;
    for (int scenario = 1; scenario <= kScenarioCount; ++scenario) {
        tools::StartCampaign({.scenario = scenario});
        // Only a larger count replaces the choice, so the lowest number wins a tie.
        if (CollectAllForces().size() <= most_forces) continue;
        crowded = scenario;
        most_forces = CollectAllForces().size();
    }
    return crowded;
}

}  // namespace

void StartCrowdedGame(int months_played) {
    static const int scenario = FindScenarioWithMostForces();
    tools::StartCampaign({.scenario = scenario});
    for (int month = 0; month < months_played; ++month) tools::PlayCampaignMonth();
}

}  // namespace tessaral
