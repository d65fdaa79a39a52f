/*
 * Spends a force's remaining commands city by city, in an order fixed once from the threat scores
 * in the scratch. Plots against the target of a postponed attack come first, then officers and
 * soldiers are put in place, then ordinary government follows, and rewards come last. The steps
 * share one stock of commands and gold, so an earlier one can leave nothing for a later one.
 */
#include "strategy/computer/domestic_phase.h"

#include <algorithm>

#include "core/records/game_state.h"
#include "core/rules/ordering.h"
#include "core/rules/queries.h"
#include "framework/base/random.h"
#include "strategy/computer/appointments.h"
#include "strategy/computer/intrigue.h"
#include "strategy/computer/postings.h"
#include "strategy/computer/rewards.h"
#include "strategy/computer/stewardship.h"
#include "strategy/computer/talent.h"
#include "strategy/computer/troops.h"
#include "ui/main_screen/status_panel.h"

namespace tessaral {
namespace {

constexpr int kLargestThreatKey = 50000;
constexpr int kMobilisationChanceWhenEasy = 30;

CityList SortOwnCitiesForAI(const StrategicScratch& scratch) {
    CityList cities = CollectForceCities(CityFilter::kOwn, scratch.force);
    // Opposing strength 1,230,000 gives a key of 12,300; from 5,000,000 upward cities tie at
    // 50,000.
    SortCitiesByKey(cities, [&](CityId city) { return std::min(kLargestThreatKey, scratch.Of(city).opposing / 100); });
    return cities;
}

void Mobilise(StrategicScratch& scratch, CityId city) {
    ShowCityInStatusPanel(city);
    AssignComputerGovernorAndDuties(scratch, city);
    MoveComputerOfficers(scratch, city);
    RaiseComputerSoldiers(scratch, city);
    RecruitComputerOfficers(scratch, city, RecruitScope::kPlayersOfficers);
}

void Govern(const StrategicScratch& scratch, CityId city) {
    ShowCityInStatusPanel(city);
    RecruitComputerOfficers(scratch, city, RecruitScope::kEverybody);
    DistributeComputerReserve(city);
    SearchComputerCity(scratch, city);
    TrainComputerTroops(scratch, city);
    DevelopComputerCity(scratch, city);
    RunComputerPlotsAgainstCity(scratch, city);
    GiveComputerRelief(scratch, city);
}

}  // namespace

void RunComputerDomesticPhase(StrategicScratch& scratch) {
    const CityList cities = SortOwnCitiesForAI(scratch);
    if (scratch.attack_postponed) {
        for (CityId city : cities) RunComputerOfficerPlots(scratch, city, scratch.target);
        PlantComputerAgents(scratch, scratch.target);
    }
    // Above kDifficultyEasy he mobilises without a roll; otherwise a single roll decides for all
    // his cities together.
    if (GetDifficulty() > kDifficultyEasy || ChancePercent(kMobilisationChanceWhenEasy)) {
        for (CityId city : cities) Mobilise(scratch, city);
    }
    // A loop of its own, so that mobilising the last city comes before governing the first.
    for (CityId city : cities) Govern(scratch, city);
    RewardComputerOfficers(scratch);
}

}  // namespace tessaral
