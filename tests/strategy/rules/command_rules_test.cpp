/*
 * Checks the rules on which commands rest: who may take a task, which allies can reach a battle,
 * how reliable an adviser is, how strength fades with distance and which formation suits a unit.
 * The attacker's city 2 touches the defender's city 3, and the third force lies beyond city 4.
 * Ownership and alliances decide which roads are open, so many results follow from counting steps
 * on that map.
 */
#include <gtest/gtest.h>

#include "core/records/invasion.h"
#include "core/rules/network.h"
#include "core/rules/relations.h"
#include "core/rules/strength.h"
#include "core/world/cast.h"
#include "strategy/rules/advice.h"
#include "strategy/rules/formation_choice.h"
#include "strategy/rules/reach.h"
#include "strategy/rules/tasks.h"
#include "tests/support/core/test_world.h"

namespace tessaral {
namespace {

// The roads here: 1 - 2, 2 - 3, 2 - 5, 3 - 4, 3 - 5, 4 - 7, 4 - 11, 11 - 12, 12 - 13, 13 - 14, 14 - 15.
struct CommandRulesTest : testing::Test {
    TestWorld world;
    const CityId target{3};
    const ForceId attacker = world.AddPlayerForce({1, 2});
    const ForceId defender = world.AddForce({3, 4});
    const ForceId third = world.AddForce({11, 12, 13, 14, 15});
    const OfficerId officer = world.AddOfficer(CityId{2}, {.war = 80, .soldiers = 12000, .fame = 1000});
};

TEST_F(CommandRulesTest, ATiredOfficerIsLeftOutOrMarkedAndOneWhoHasActedIsNeverListed) {
    const CityId city{2};
    SetOfficerVigour(officer, 29);
    // One point short of the required 30, he is still listed under kMarked but flagged as
    // unselectable. The next listing omits him and clears the flag, so listing changes state and
    // the order of these calls matters.
    EXPECT_EQ(ListCityOfficersForTask(city, {30, Duty::kAny, TiredOfficers::kMarked}), OfficerList{officer});
    EXPECT_TRUE(IsOfficerUnselectable(officer));
    EXPECT_EQ(ListCityOfficersForTask(city, {30}), OfficerList{});
    EXPECT_FALSE(IsOfficerUnselectable(officer));

    const OfficerId idler = world.AddOfficer(city, {.duties = Duty::kNone});
    EXPECT_FALSE(PassesTaskFilter(idler, {}));
    EXPECT_EQ(ListForceOfficersForTask(attacker, {.accepts = IsOfficerRuler}), OfficerList{GetForceRuler(attacker)});

    // The task costs 40 vigour and he has 29, so the value stops at 0 instead of turning negative.
    OfficerPerformTask(officer, 40, 200);
    EXPECT_EQ(GetOfficerVigour(officer), 0);
    EXPECT_EQ(GetOfficerExperience(officer), 200);
    EXPECT_EQ(ListCityOfficersForTask(city, {}), OfficerList{});
}

TEST_F(CommandRulesTest, TheDefendersAlliesComeFromAtMostFiveSteps) {
    EXPECT_EQ(ListCitiesBorderingForce(attacker), Cities({3}));
    EXPECT_EQ(ListForcesBorderingForce(defender), (ForceList{attacker, third}));
    EXPECT_EQ(ListAidingForces(target), ForceList{});

    SetAlliance(defender, third, 6);
    // The way from city 14 runs through 13, 12, 11 and 4 to 3, which is five steps; city 15 would
    // need six.
    EXPECT_EQ(ListAidingCities(target), Cities({11, 12, 13, 14}));
    EXPECT_EQ(RouteStepsBetweenCities(CityId{14}, target), 5);
    EXPECT_EQ(ListAidingCitiesOfForce(attacker, target), Cities({}));
    // City 3 borders 2, 4 and 5, and the index counts from zero, so 1 means city 4.
    EXPECT_EQ(ApproachNeighbourIndex(GetForceRuler(third), target), 1) << "by way of city 4";
}

TEST_F(CommandRulesTest, TheAttackersAlliesJoinDirectlyOrThroughHisLand) {
    // With the turn his, the defender becomes the one who attacks city 2, and his ally marches
    // through cities 4 and 3. City 13 needs five steps that way and city 14 six, so the list below
    // ends at 13.
    world.BeginTurnOf(defender);
    EXPECT_EQ(ListJointOpCities(defender), Cities({}));
    SetAlliance(defender, third, 6);
    EXPECT_EQ(ListJoiningCities(defender, CityId{2}), Cities({11, 12, 13}));
    EXPECT_EQ(ListJointOpCities(defender), Cities({2}));

    const ForceId neighbour = world.AddForce({5});
    SetAlliance(defender, neighbour, 6);
    EXPECT_EQ(ListForcesInReach(defender, CityId{2}), (ForceList{third, neighbour}));
    EXPECT_EQ(RouteStepsBetweenCities(CityId{5}, CityId{2}), 1);
    EXPECT_EQ(ApproachNeighbourIndex(GetForceRuler(neighbour), CityId{2}), 2);
    EXPECT_EQ(ApproachNeighbourIndex(GetForceRuler(defender), CityId{2}), 1);
    EXPECT_EQ(ApproachNeighbourIndex(officer, CityId{2}), kApproachFromWithin);
}

TEST_F(CommandRulesTest, AWiserAdviserIsRightMoreOften) {
    // The keys from 0 to 9999 take the place of random rolls, which makes the share repeatable.
    // Outcome 1 of the three is the true one.
    const auto percent_right = [](OfficerId advisor) {
        int right = 0;
        for (int key = 0; key < 10000; ++key) right += JudgeOutcomeWithAdvisor(advisor, key, 3, 1) == 1;
        return right / 100.0;
    };
    EXPECT_EQ(percent_right(kNoOfficer), 100);
    EXPECT_NEAR(percent_right(world.AddOfficer(target, {.intelligence = 20})), 50, 1);
    EXPECT_NEAR(percent_right(world.AddOfficer(target, {.intelligence = 89})), 69.5, 1);
    // A single point, from 89 to 90, lifts the share from 69.5 to 85, so 90 is a limit and not
    // just the next value on a slope.
    EXPECT_NEAR(percent_right(world.AddOfficer(target, {.intelligence = 90})), 85, 1);
    EXPECT_NEAR(percent_right(world.AddOfficer(target, {.portrait = cast::kZhugeLiang})), 99.9, 0.1);
}

TEST_F(CommandRulesTest, StrengthHalvesWithEveryStepOfTheMarch) {
    EXPECT_EQ(OfficerMilitaryValue(officer), (2000 + 990 + 250 + 2725) / 100);

    SetBattleCity(target);
    // 4150 squared is 17222500, and the division gives 861.
    EXPECT_EQ(OfficerStrengthNearby(officer), 4150 * 4150 / 20000);
    EXPECT_EQ(OfficerStrengthAtTarget(officer), OfficerStrengthNearby(officer));
    EXPECT_EQ(ScaleByRouteSteps(800, CityId{1}, target), 200);
    EXPECT_EQ(ScaleByRouteSteps(800, CityId{1}, CityId{4}), 0) << "no way for the force in turn";
    // The road from city 11 leads through the defender's city 4 and no alliance opens it, yet the
    // value comes back whole and not as 0.
    EXPECT_EQ(ScaleByRouteSteps(800, CityId{11}, target), 800) << "no way for another";
}

TEST_F(CommandRulesTest, AFormationIsChosenForItsAimTheGroundAndHisSkills) {
    // Knowing all six, he is not held back by what he has learnt, and the choices below turn on
    // aim, ground and skill.
    for (Formation known : {Formation::kFishScale, Formation::kCrescent, Formation::kYoke, Formation::kSquare,
                            Formation::kWildGeese, Formation::kNaval}) {
        SetOfficerKnownFormation(officer, known);
    }
    const CityId hills{5};
    const CityId river{11};
    EXPECT_EQ(ChooseUnitFormation(officer, target, FormationAim::kHold), Formation::kSquare);
    EXPECT_EQ(ChooseUnitFormation(officer, target, FormationAim::kAssault), Formation::kFishScale);
    EXPECT_EQ(ChooseUnitFormation(officer, hills, FormationAim::kAssault), Formation::kYoke);
    EXPECT_EQ(ChooseUnitFormation(officer, river, FormationAim::kAdvance), Formation::kNaval);
    EXPECT_EQ(ChooseUnitFormation(officer, river, FormationAim::kHold), Formation::kSquare);
    // Skills accumulate: by the last check he has both this one and the rattan armour.
    AddOfficerSkill(officer, Skill::kLongShot);
    EXPECT_EQ(ChooseUnitFormation(officer, target, FormationAim::kAssault), Formation::kWildGeese);
    AddOfficerSkill(officer, Skill::kRattanArmour);
    EXPECT_EQ(ChooseUnitFormation(officer, river, FormationAim::kAssault), Formation::kCrescent);
}

}  // namespace
}  // namespace tessaral
