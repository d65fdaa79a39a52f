/*
 * Checks what follows from who owns which city: marches and borders, conquest, prestige, the end
 * of a force and of the game, income and upkeep. The fixture lays three forces along a small
 * stretch of the road map, with the player's west next to middle and east beyond it. Ownership and
 * alliances decide which roads are open, so the expected distances can be traced on the road list
 * below. Changes of owner go through TransferCity and EliminateForce, which also clean up records
 * other forces keep about the city or force concerned.
 */
#include <gtest/gtest.h>

#include "core/records/items.h"
#include "core/rules/economy.h"
#include "core/rules/force_life.h"
#include "core/rules/network.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "tests/support/core/recording_observer.h"
#include "tests/support/core/test_world.h"

namespace tessaral {
namespace {

// The roads here: 1 - 2, 2 - 3, 2 - 5, 3 - 4, 3 - 5, 4 - 7, 5 - 6, 5 - 8.
struct TerritoryTest : testing::Test {
    void TearDown() override { world.ExpectConsistent(); }

    static int Steps(int from, int to, MarchMode mode) { return GetCityDistance(CityId{from}, CityId{to}, mode); }

    TestWorld world;
    RecordingObserver observer;
    const ForceId west = world.AddPlayerForce({1, 2});
    const ForceId middle = world.AddForce({3, 5, 8});
    const ForceId east = world.AddForce({4});
};

TEST_F(TerritoryTest, AMarchPassesOnlyThroughFriendlyLandButMayEndAnywhere) {
    EXPECT_EQ(Steps(1, 4, MarchMode::kAnyRoad), 3);
    // City 3 is foreign, but a march may end there; what matters is city 2 in between, which is
    // west's own.
    EXPECT_EQ(Steps(1, 3, MarchMode::kOwnLand), 2);
    EXPECT_EQ(Steps(1, 4, MarchMode::kAlliedLand), kUnreachable);
    EXPECT_EQ(Steps(2, 255, MarchMode::kAnyRoad), kUnreachable);
    // The two cities are not neighbours: the attack reaches 3 through west's city 2.
    EXPECT_TRUE(IsAttackableCity(CityId{1}, CityId{3}));
    EXPECT_FALSE(CanForceAttackCity(middle, CityId{6})) << "unowned";
    EXPECT_TRUE(DoForcesShareBorder(middle, west));
    EXPECT_FALSE(DoForcesShareBorder(west, east));

    SetAlliance(west, middle, 2);
    EXPECT_EQ(Steps(1, 4, MarchMode::kAlliedLand), 3);
    EXPECT_EQ(Steps(1, 4, MarchMode::kOwnLand), kUnreachable);
    EXPECT_FALSE(IsAttackableCity(CityId{1}, CityId{3}));

    // The two months run down to 1 and 0, and a further call stays at 0 instead of going negative.
    // Swapping the forces shows the alliance is stored for the pair.
    for (int left : {1, 0, 0}) EXPECT_EQ(DecrementAllianceMonths(middle, west), left);
    EXPECT_EQ(Steps(1, 4, MarchMode::kAlliedLand), kUnreachable);
}

TEST_F(TerritoryTest, TheAttackerSavesAStepAndAForcedMarchAnotherButNeitherMakesARoad) {
    const OfficerId ruler = GetForceRuler(west);
    EXPECT_EQ(RouteStepsBetweenCities(CityId{2}, CityId{3}), 0);
    EXPECT_EQ(RouteStepsBetweenCities(CityId{4}, CityId{3}), 1);
    // Cities 1 and 3 are two roads apart; one step is saved, and the remaining one takes five
    // days.
    EXPECT_EQ(MarchDaysFromCity(ruler, CityId{3}), 5);
    GiveItem(item::kRedHare, ruler);
    EXPECT_EQ(MarchDaysFromCity(ruler, CityId{3}), 0);
    // City 4 lies behind middle's city 3, so there is no route, and the step saved by the horse
    // must not turn that negative answer into 0 days.
    EXPECT_LT(MarchDaysFromCity(ruler, CityId{4}), 0);
}

TEST_F(TerritoryTest, AConquestRelinksTheChainsAndVoidsPlansAgainstTheCity) {
    const CityId prize{5};
    SetCityUnrest(prize, 3);
    SetJointOpTarget(east, prize);
    // Worked out before the transfer, because gaining the city can change the prestige it depends
    // on.
    const int welcome = 37 + GetForcePrestige(west) * 3 / 50;
    TransferCity(prize, west);

    EXPECT_EQ(ListForceCityChain(middle), Cities({3, 8}));
    EXPECT_EQ(ListForceCityChain(west), Cities({1, 2, 5}));
    // Cities 3 and 8 were joined through 5, so losing it splits middle's land although both remain
    // in one chain.
    EXPECT_FALSE(IsConnectedOwnCity(CityId{3}, CityId{8}));
    EXPECT_EQ(GetCityUnrest(prize), 0);
    EXPECT_EQ(GetJointOpTarget(east), kNoCity);
    // Allows for a random loss of 0 to 9: the accepted range runs from welcome - 9 to welcome.
    EXPECT_NEAR(GetCityLoyalty(prize), welcome - 4.5, 4.5);
}

TEST_F(TerritoryTest, UnificationNeedsEveryCity) {
    for (CityId city : AllCities()) {
        // Asked before each transfer, so the answer must still be no when a single city is
        // missing.
        EXPECT_FALSE(IsUnificationReached());
        TransferCity(city, west);
    }
    EXPECT_TRUE(IsUnificationReached());
}

TEST_F(TerritoryTest, PrestigeCountsTheCitiesOnlyWhileTheRulerIsAtHome) {
    SetCityLoyalty(CityId{3}, 100);
    EXPECT_EQ(GetForcePrestige(middle), 350 + 220 / 4 - 45);
    GiveItem(item::kImperialSeal, GetForceRuler(middle));
    MoveOfficerToCity(GetForceRuler(middle), CityId{2});
    // The cities' part, 220 / 4 - 45 = 10, drops out while the ruler is away, and the seal adds
    // 100, so 360 becomes 450.
    EXPECT_EQ(GetForcePrestige(middle), 350 + 100);
}

TEST_F(TerritoryTest, AnAbsentAdviserAdvisesOnlyAtTheEasyLevel) {
    const OfficerId advisor = world.AddOfficer(CityId{2});
    SetForceAdvisor(west, advisor);
    EXPECT_EQ(GetUsableAdvisor(west), advisor);
    SetDifficulty(kDifficultyNormal);
    EXPECT_EQ(GetUsableAdvisor(west), kNoOfficer);
}

TEST_F(TerritoryTest, AnEliminatedForceLeavesNoTraceInTheOthers) {
    const OfficerId trainee = world.AddOfficer(CityId{5});
    SendOfficerToTraining(trainee, CityId{5});
    const OfficerId agent = world.AddOfficer(CityId{4});
    SetPlantedAgent(agent);
    SetOfficerHoldingForce(agent, middle);
    // From here each line plants a reference to middle in another force's records, one for each
    // kind of clean-up checked below.
    SetAlliance(east, middle, 12);
    SetDevPartner(middle, west);
    GetForceRecord(west).development = {middle, Weapon::kChariot, 5};
    SetJointOpPartner(east, middle);
    SetForceMainEnemy(west, middle);
    SetForceObjective(west, MakeGoodwillObjective(middle, 30));

    // The ruler is removed first and the force after him; his id has to be read while the force
    // still exists.
    RemoveOfficerFromPlay(GetForceRuler(middle));
    EliminateForce(middle);

    EXPECT_EQ(observer.redrawn_cities, Cities({3, 5, 8}));
    EXPECT_TRUE(IsOfficerFree(trainee));
    EXPECT_FALSE(IsPlantedAgent(agent));
    EXPECT_FALSE(AreForcesAllied(east, middle));
    EXPECT_EQ(GetForceRecord(west).development, JointDevelopment{});
    EXPECT_EQ(observer.disappointed_rulers, OfficerList{GetForceRuler(west)});
    EXPECT_EQ(GetJointOpPartner(east), kNoForce);
    EXPECT_EQ(GetForceMainEnemy(west), kNoForce);
    EXPECT_TRUE(GetForceObjective(west).closed);
    EXPECT_EQ(GetRulerCount(), 2);
    EXPECT_EQ(observer.game_over_with_no_force, std::nullopt);
}

TEST_F(TerritoryTest, TheGameIsOverWithTheLastPlayerAndWithTheLastForce) {
    const auto eliminate = [&](ForceId force) {
        // Cleared before each elimination so that nullopt means no game over was reported this
        // time. False means forces remain but the last player is gone, true that no force is left.
        observer.game_over_with_no_force.reset();
        RemoveOfficerFromPlay(GetForceRuler(force));
        EliminateForce(force);
        return observer.game_over_with_no_force;
    };
    EXPECT_EQ(eliminate(west), false);
    EXPECT_EQ(eliminate(middle), std::nullopt);
    EXPECT_EQ(eliminate(east), true);
}

TEST_F(TerritoryTest, IncomeFollowsSeasonWeatherAndTheSizeOfTheRealm) {
    const CityId alone{4};
    EXPECT_EQ(GetCityGoldIncome(alone), 3080);
    // Holding two cities cuts the income to seven tenths: 3080 * 7 / 10 = 2156.
    EXPECT_EQ(GetCityGoldIncome(CityId{1}), 2156) << "one of two";
    EXPECT_EQ(GetCityGoldIncome(CityId{2}), 0) << "no governor";
    Game().calendar.season = Season::kWinter;
    // Winter brings in a sixth: 3080 / 6 = 513, rounded down.
    EXPECT_EQ(GetCityGoldIncome(alone), 513);

    EXPECT_EQ(GetCityHarvest(alone), 9240);
    SetCityFlags(alone, CityFlag::kGoodHarvest | CityFlag::kPoorHarvest | CityFlag::kFlood);
    EXPECT_EQ(GetCityHarvest(alone), 11780);
}

TEST_F(TerritoryTest, UpkeepPaysGeneralsTwiceAndWeighsOnAPlayerAtTheHardLevel) {
    const CityId city{1};
    const OfficerId general = world.AddOfficer(city, {.soldiers = 8000});
    SetOfficerGeneralRank(general, RankId{54});
    SetForceAdvisor(west, general);
    SetCityReserve(city, 112000);
    SetDifficulty(kDifficultyHard);
    // The reserve of 112000 and the general's 8000 make the 120000 men charged here; the whole sum
    // is 1500 + 50 + 375 = 1925.
    EXPECT_EQ(GetCityGoldUpkeep(city), 120000 / 80 + 50 + 75 * 5);
    // The hard level burdens players, so the food figure is taken with west as a computer force:
    // 960 + 75 + 750 = 1785.
    ClearForcePlayer(west);
    EXPECT_EQ(GetCityFoodUpkeep(city), 120000 / 125 + 75 + 150 * 5);
}

}  // namespace
}  // namespace tessaral
