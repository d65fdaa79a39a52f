/*
 * Checks the odds and the effects of plots against a city of another force. Chance is handled in
 * two ways: odds are measured as a share of many months, while effects are tested by first moving
 * the game to a month whose rolls let the plot succeed and then carrying it out. This works
 * because the test functions ending in Test or Degree foretell the result of the action for the
 * same month.
 */
#include "strategy/rules/plots.h"

#include <gtest/gtest.h>

#include "tests/support/core/test_world.h"
#include "tests/support/strategy/odds.h"

namespace tessaral {
namespace {

class PlotRules : public testing::Test {
protected:
    // Measures the odds by repeated trials, so callers compare a result above zero with a
    // tolerance.
    int DefectorOdds() {
        return PercentOfMonths([&] { return SecretDefectorTest(plotter, governor); });
    }

    // The agent lives in the enemy's city without serving him, and his holding force ties him to
    // us.
    void PlantAgentInCity() {
        const OfficerId agent = world.AddFreeOfficer(city);
        SetPlantedAgent(agent);
        SetOfficerHoldingForce(agent, us);
    }

    TestWorld world;
    const ForceId us = world.AddPlayerForce({3});
    const ForceId them = world.AddForce({1, 2});
    const CityId city{2};
    const OfficerId plotter = world.AddOfficer(CityId{3}, {.war = 80, .intelligence = 90});
    const OfficerId governor = world.AddOfficer(city, {.loyalty = 60, .duties = Duty::kMilitary});
};

TEST_F(PlotRules, AgentsHelpOnceAndTheLoyalCannotBeWon) {
    EXPECT_NEAR(DefectorOdds(), 18, kOddsTolerance);
    PlantAgentInCity();
    PlantAgentInCity();
    // Two agents add the same 10 points that one would: 18 + 10 = 28.
    EXPECT_NEAR(DefectorOdds(), 28, kOddsTolerance);

    SetOfficerIntelligence(plotter, 100);
    SetOfficerLoyalty(governor, 90);
    EXPECT_EQ(DefectorOdds(), 0) << "a kindred spirit of his ruler";
    // With the kinship gone, even a loyalty of 95 leaves some chance, so it was the kinship that
    // ruled him out at 90.
    SetOfficerCompatibility(governor, 75);
    SetOfficerLoyalty(governor, 95);
    EXPECT_GT(DefectorOdds(), 0);
    SetOfficerHonour(governor, 10);
    EXPECT_EQ(DefectorOdds(), 0);
}

TEST_F(PlotRules, SuccessesLeaveTheirMarksAndCannotBeRepeated) {
    // Inciting the governor is the first step of this objective, so the success below has to mark
    // it as done.
    SetForceObjective(us, MakeRebellionObjective(them));
    ASSERT_TRUE(FindMonthWhen([&] { return InciteGovernorTest(plotter, city); }));
    EXPECT_EQ(InciteGovernor(plotter, city), PlotResult::kSucceeded);
    EXPECT_TRUE(IsOfficerDiscontent(governor));
    EXPECT_TRUE(GetForceObjective(us).first_step_done);
    // Must be asked in the same month: the rolls are still the lucky ones, so only the governor's
    // discontent can make it fail.
    EXPECT_FALSE(InciteGovernorTest(plotter, city));

    const OfficerId waverer = world.AddOfficer(city, {.loyalty = 50});
    ASSERT_TRUE(FindMonthWhen([&] { return SecretDefectorTest(plotter, waverer); }));
    EXPECT_EQ(WinSecretDefector(plotter, waverer), PlotResult::kSucceeded);
    EXPECT_TRUE(IsOfficerPledgedTo(waverer, us));

    ASSERT_TRUE(FindMonthWhen([&] { return InciteRiotTest(plotter, city); }));
    EXPECT_EQ(InciteRiot(plotter, city), PlotResult::kSucceeded);
    EXPECT_TRUE(IsCityUnrestCausedBy(city, us));
    EXPECT_FALSE(InciteRiotTest(plotter, city));

    EXPECT_EQ(GetOfficerExperience(plotter), 300 + 400 + 400);
    // Three plots cost three commands, 10 - 3 = 7; trying out the months costs nothing.
    EXPECT_EQ(GetForceCommandsLeft(us), 7);
}

TEST_F(PlotRules, SabotageBreachesTheWallsOrAngersTheOwner) {
    SetCityDefence(city, 720);
    // Waits for the full result by name, because the 154 points of damage below belong to it.
    ASSERT_TRUE(FindMonthWhen([&] { return SabotageDefenceTest(plotter, city) == SabotageResult::kWrecked; }));
    SabotageDefence(plotter, city);
    EXPECT_EQ(GetCityDefence(city), 720 - 154);

    const CityId empty{5};
    world.GiveCity(empty, them);
    // Needs no search for a month, since the plot is expected to fail in a city without officers.
    EXPECT_EQ(SabotageDefence(plotter, empty), SabotageResult::kFoiled);
    EXPECT_EQ(GetForceHostility(them, us), 45);
}

TEST_F(PlotRules, RumoursStrikeTheLeastLoyalWhoIsNotAlreadyWonOver) {
    // The least loyal of all, but already pledged, so the rumours must pass him by and strike the
    // officer with 20.
    SetOfficerPledged(world.AddOfficer(city, {.loyalty = 5}));
    const OfficerId victim = world.AddOfficer(city, {.loyalty = 20});
    SetCityLoyalty(city, 100);
    EXPECT_EQ(SpreadRumours(plotter, city).effect, RumourEffect::kNone);
    // Rumours without effect still earn the plotter experience.
    EXPECT_EQ(GetOfficerExperience(plotter), 100);

    SetCityLoyalty(city, 10);
    ASSERT_TRUE(FindMonthWhen([&] { return SpreadRumoursDegree(plotter, city) == 3; }));
    const RumourResult result = SpreadRumours(plotter, city);
    EXPECT_EQ(result.effect, RumourEffect::kAll);
    EXPECT_EQ(result.officer, victim);
    // Degree 3 takes at least 3 points from each: 20 to 17, 10 to 7 for the city, and 500 to 497
    // for the owner's reputation.
    EXPECT_LE(GetOfficerLoyalty(victim), 17);
    EXPECT_LE(GetCityLoyalty(city), 7);
    EXPECT_LE(GetForceReputation(them), 497);
}

}  // namespace
}  // namespace tessaral
