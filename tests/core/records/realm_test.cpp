/*
 * Checks city attributes and reserves, hostility between forces, objectives, turn order,
 * month-stable rolls and the road table. The functions under test work on shared game records, so
 * the fixture's TestWorld must exist before they are called, and results are read back through
 * getters. GoogleTest builds a new RealmTest, with its three forces, for each test.
 */
#include <gtest/gtest.h>

#include "core/records/geography.h"
#include "core/records/turn.h"
#include "core/rules/turn_random.h"
#include "framework/base/random.h"
#include "tests/support/core/test_world.h"

namespace tessaral {
namespace {

struct RealmTest : testing::Test {
    TestWorld world;
    const CityId city{1};
    const ForceId a = world.AddForce({1}, {.soldiers = 1250});
    const ForceId b = world.AddForce({2});
    const ForceId c = world.AddForce({3});
};

TEST_F(RealmTest, CityAttributesKeepToTheCitysOwnLimitsAndSeasons) {
    EXPECT_EQ(AddCityAttribute(city, CityAttribute::kDevelopment, 700), 900);
    EXPECT_EQ(AddCityAttribute(city, CityAttribute::kDefence, 700), 999);
    EXPECT_EQ(AddCityAttribute(city, CityAttribute::kReserveMorale, 5), 0);
    EXPECT_EQ(SubCityAttribute(city, CityAttribute::kCommerce, 20), 280);
    EXPECT_EQ(GetCityCommerce(city), 280);

    SetCityFlood(city);
    // The flood is pending at first: it reads 0 until AdvanceSeason brings it into effect.
    EXPECT_EQ(GetCityAttribute(city, CityAttribute::kFlood), 0);
    AdvanceSeason();
    EXPECT_EQ(GetCityAttribute(city, CityAttribute::kFlood), 1);
}

TEST_F(RealmTest, AReserveIsWeighedBeyondSixteenBits) {
    AddCityReserveWithQuality(city, 40, 100, 100000);
    // The averages are weighted by men: training (40 + 80) / 2 = 60 and morale (100 + 60) / 2 =
    // 80. The products, such as 40 * 100000, far exceed 65535.
    EXPECT_EQ(AddCityReserveWithQuality(city, 80, 60, 100000), 200000);
    EXPECT_EQ(GetCityReserveTraining(city), 60);
    EXPECT_EQ(GetCityReserveMorale(city), 80);
}

TEST_F(RealmTest, HatredMakesAMainEnemyAndAnyFriendshipClearsIt) {
    EXPECT_EQ(AddForceHostility(a, b, 39), 79);
    EXPECT_EQ(GetForceMainEnemy(a), kNoForce);
    EXPECT_EQ(AddForceHostility(a, b, 50), 100);
    SetForceHostility(a, c, 31);
    EXPECT_EQ(GetForceMainEnemy(a), b);
    // Hostility 31 towards c left b as main enemy; dropping it to 30 clears the main enemy,
    // although c was not the one named.
    SubForceHostility(a, c, 1);
    EXPECT_EQ(GetForceMainEnemy(a), kNoForce);
}

TEST_F(RealmTest, ObjectivesAreMetOnlyByTheRightDeedsInTheRightOrder) {
    ForceObjective alliance = MakeAllianceObjective(b, 12);
    EXPECT_FALSE(ObjectiveAllianceMade(b, 11, alliance) || ObjectiveAllianceMade(c, 24, alliance));
    EXPECT_TRUE(ObjectiveAllianceMade(b, 24, alliance) && alliance.met);
    EXPECT_EQ(alliance.amount, 24);

    ForceObjective rebellion = MakeRebellionObjective(b);
    EXPECT_FALSE(ObjectiveIndependenceHappened(b, rebellion));
    EXPECT_TRUE(ObjectivePlotDone(b, rebellion) && ObjectiveIndependenceHappened(b, rebellion) && rebellion.met);

    ForceObjective riot = MakeRiotObjective(CityId{2});
    // The objective was made while b held city 2, so a riot there no longer counts once c owns it.
    world.GiveCity(CityId{2}, c);
    EXPECT_FALSE(ObjectiveRiotHappened(CityId{2}, riot));

    ForceObjective weapon = MakeJointDevelopmentObjective(b, Weapon::kArmour);
    EXPECT_TRUE(CloseObjectivesOnForce(b, weapon));
    EXPECT_FALSE(ObjectiveJointDevelopment(b, Weapon::kArmour, weapon));
}

TEST_F(RealmTest, EveryForceMovesOnceAMonth) {
    BuildForceTurnOrder();
    ForceList moved;
    for (SetTurnIndex(0); !IsNoForce(GetTurnForce()); AdvanceTurnIndex()) moved.push_back(GetTurnForce());
    std::sort(moved.begin(), moved.end());
    EXPECT_EQ(moved, (ForceList{a, b, c}));
    EXPECT_EQ(GetForceRecord(a).soldier_hundreds, 12);
}

TEST_F(RealmTest, MonthlyRollsDependOnTheDateAndTheSumOfTheirKeysOnly) {
    const auto seed = GetRandomSeed();
    EXPECT_EQ(TurnRandomBelow(1000, OfficerId{3}, CityId{4}), 568);
    // The keys are summed: 3 + 4 and 8 + kNoOfficer must both come to 7, with kNoOfficer counting
    // as -1.
    EXPECT_EQ(TurnRandomBelow(1000, 8, kNoOfficer), 568);
    EXPECT_EQ(TurnRandomBelow(1000, 1, -1), 0);
    // The percentage is multiplied into the first key, 40 * 3 = 120, so different chances with the
    // same keys roll differently.
    EXPECT_EQ(TurnChancePercent(40, 3, 4), TurnRandomBelow(100, 120, 4) < 40);
    EXPECT_FALSE(TurnChancePercent(0, 0, 0));
    // The keys come to (-1 * -1) + -1 = 0, which rolls 0. A signed test 0 < -1 would fail, so the
    // percentage has to act as a large unsigned number.
    EXPECT_TRUE(TurnChancePercent(-1, -1, -1));
    EXPECT_EQ(GetRandomSeed(), seed);

    AdvanceMonth();
    EXPECT_NE(TurnRandomBelow(1000, 3, 4), 568);
}

TEST_F(RealmTest, EveryRoadLeadsBothWays) {
    for (CityId from : AllCities()) {
        for (CityId to : ListCityNeighbours(from)) {
            const Neighbours back = GetFixedNeighbours(to);
            EXPECT_EQ(std::count(back.begin(), back.end(), from), 1) << from.number() << " to " << to.number();
        }
    }
}

}  // namespace
}  // namespace tessaral
