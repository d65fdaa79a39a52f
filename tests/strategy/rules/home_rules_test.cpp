// The rules of what a ruler does within his own realm: moves, soldiers, plunder, development and personnel.
#include <gtest/gtest.h>

#include "core/records/items.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "strategy/rules/development.h"
#include "strategy/rules/moves.h"
#include "strategy/rules/personnel.h"
#include "strategy/rules/plunder.h"
#include "strategy/rules/soldiers.h"
#include "tests/support/core/recording_observer.h"
#include "tests/support/core/test_world.h"

namespace tessaral {
namespace {

// The player's force holds cities 1, 2 and 4, with its ruler in the first. The amounts that the
// tests count from come from the test world: 10000 gold, 50000 provisions and a reputation of 500.
class HomeRules : public testing::Test {
protected:
    // Runs after each test body, so a rule that leaves the records contradicting each other fails
    // the test even where no expectation looks at them.
    ~HomeRules() override { world.ExpectConsistent(); }

    TestWorld world;
    RecordingObserver observer;
    const CityId capital{1};
    const CityId town{2};
    // Has to be declared after world, because members are initialized in order of declaration;
    // ruler below needs force in the same way.
    const ForceId force = world.AddPlayerForce({1, 2, 4}, {.charm = 81, .duties = Duty::kOfRuler});
    const OfficerId ruler = GetForceRuler(force);
};

TEST_F(HomeRules, MovingIntoAnEmptyCityTakesItAndSettlesBothGovernors) {
    const CityId empty{5};
    // City 4 is missing although the force owns it: being owned is not enough to make a city a
    // target.
    EXPECT_EQ(ListMoveTargetsFromCity(capital), Cities({2, 3, 5}));

    const OfficerId governor = world.AddOfficer(town);
    // Added after governor, so he holds no office until governor moves away and the town falls to
    // him.
    const OfficerId heir = world.AddOfficer(town);
    // The new city's governor comes from the observer's answer, not from the order of the movers:
    // governor stands first in the list below but is not the one appointed.
    observer.governor_to_pick = world.AddOfficer(town);
    MoveOfficersEffect(empty, {governor, observer.governor_to_pick});
    EXPECT_EQ(GetCityOwner(empty), force);
    EXPECT_EQ(observer.redrawn_cities, CityList{empty});
    EXPECT_EQ(GetCityOfficerHead(empty), observer.governor_to_pick);
    EXPECT_TRUE(IsOfficerGovernor(heir));
    EXPECT_EQ(GetOfficerVigour(governor), 75);
    // One command pays for the whole move, however many officers take part: 10 - 1 = 9.
    EXPECT_EQ(GetForceCommandsLeft(force), 9);
}

TEST_F(HomeRules, ConscriptionIsLimitedByMeansAndOncePerMonth) {
    SetForceGold(force, 1);
    EXPECT_EQ(ConscriptionLimit(capital, Levy::kConscripts).largest_amount, 11);
    // The single gold piece still allowed 11 men a moment ago, so the limit of 0 comes from the
    // population alone.
    SetCityPopulation(capital, 499);
    EXPECT_EQ(ConscriptionLimit(capital, Levy::kConscripts).largest_amount, 0);

    SetCityPopulation(capital, 2500);
    SetForceGold(force, 1000);
    RaiseSoldiersFromPopulation(force, capital, ruler, 5099);
    EXPECT_EQ(GetCityReserve(capital), 5099);
    // One unit of population stands for a hundred men, and the odd 99 are not charged: 5099 / 100
    // = 50, and 2500 - 50 = 2450.
    EXPECT_EQ(GetCityPopulation(capital), 2450);
    EXPECT_EQ(GetForceGold(force), 490);
    EXPECT_EQ(GetForceProvisions(force), 50000 - 1021);
    EXPECT_EQ(GetCityLoyalty(capital), 49);
    // With the ruler free to act again, only the city's own record of this month's levy can still
    // forbid another.
    ClearOfficerActed(ruler);
    EXPECT_FALSE(CanRaiseSoldiersInCity(capital));
}

TEST_F(HomeRules, TooFewVolunteersCostTheTaskButNoGold) {
    EXPECT_EQ(HireVolunteers(force, capital, ruler, 1), 0);
    EXPECT_EQ(GetForceGold(force), 10000);
    EXPECT_EQ(GetForceCommandsLeft(force), 9);

    const OfficerId officer = world.AddOfficer(town);
    // Read before the hiring, which changes the records that the count may depend on.
    const int expected = VolunteerCount(force, officer, 2000);
    EXPECT_EQ(HireVolunteers(force, town, officer, 2000), expected);
    EXPECT_EQ(GetCityReserve(town), expected);
    // The price is the full 2000 passed in, whatever number of volunteers turns up: 10000 - 2000.
    EXPECT_EQ(GetForceGold(force), 8000);
}

TEST_F(HomeRules, TrainingIncludesTheLeader) {
    const OfficerId leader = world.AddOfficer(town, {.war = 90, .soldiers = 1100});
    const OfficerId host = world.AddOfficer(town, {.war = 60, .soldiers = 4400});
    TrainOfficerTroops(town, leader);
    // Both units start from a training of 50. The leader's 1100 men gain 34, while the other unit,
    // four times as large and under a weaker officer, gains 10.
    EXPECT_EQ(GetOfficerTraining(leader), 50 + 34);
    EXPECT_EQ(GetOfficerTraining(host), 50 + 10);
    EXPECT_EQ(GetOfficerMorale(host), 50 + 7);
}

TEST_F(HomeRules, PlunderSparesAPoorMarket) {
    SetCityCommerce(capital, 99);
    SetCityDevelopment(capital, 150);
    const Plunder taken = PlunderCity(capital, ruler);
    // A commerce of 99 yields no gold and is itself left untouched, while the provisions are still
    // taken.
    EXPECT_EQ(taken.gold, 0);
    EXPECT_EQ(taken.provisions, 2500);
    EXPECT_EQ(GetCityCommerce(capital), 99);
    EXPECT_EQ(GetCityLoyalty(capital), 28);
    // Only an upper bound is checked: at least half of the starting 500 must be lost.
    EXPECT_LE(GetForceReputation(force), 250);
    // Clears the ruler's own mark, so that the refusal below can only come from the city having
    // been plundered.
    ClearOfficerActed(ruler);
    EXPECT_FALSE(CanPlunderCity(capital));
}

TEST_F(HomeRules, DevelopersGetInEachOthersWayAndStopAtTheMaximum) {
    const OfficerList officers{world.AddOfficer(town, {.politics = 100}), world.AddOfficer(town, {.politics = 80})};
    SetCityFloodControl(town, 99);
    SetCityDefence(town, kMaxCityDefence);
    EXPECT_EQ(DevelopmentGain(town, kDevelopmentTable[0], officers), 10);
    // Flood control at 99 has room for just 1 more point and a defence at its maximum adds 0, so
    // these two works hardly count in the sum.
    EXPECT_EQ(DevelopCityEstimate(town), 10 + 1 + 5 + 0);

    // An outcome other than the ordinary one could change the figures below, so the test stops
    // here if it gets one.
    ASSERT_EQ(DevelopCityApply(force, town), DevelopmentOutcome::kOrdinary);
    EXPECT_EQ(GetCityDevelopment(town), 310);
    EXPECT_EQ(GetForceGold(force), 9900);
    EXPECT_FALSE(CanDevelopCity(town));
}

TEST_F(HomeRules, GoldAndTreasuresBuyLoyalty) {
    const OfficerId officer = world.AddOfficer(capital, {.loyalty = 20});
    EXPECT_TRUE(GiveGoldReward(officer, 100));
    EXPECT_EQ(GetOfficerLoyalty(officer), 20 + 9 * 10 / 2);
    SetOfficerCompatibility(officer, 75);
    // A single gold piece no longer moves him once his compatibility is changed. His loyalty stays
    // at 65, which is where the treasure's 15 points are added below.
    EXPECT_FALSE(GiveGoldReward(officer, 1));

    EXPECT_FALSE(GiveTreasure(force, officer, item::kArtOfWar));
    EXPECT_TRUE(GiveTreasure(force, officer, item::kSixTeachings));
    // A refused treasure stays with the ruler.
    EXPECT_EQ(GetItemOwner(item::kArtOfWar), ruler);
    EXPECT_EQ(GetOfficerLoyalty(officer), 65 + 15);
}

TEST_F(HomeRules, ConfiscationDrivesAwayAllButGovernors) {
    // The first officer added to the town becomes its governor, and the second does not; the two
    // outcomes below rest on this order.
    const OfficerId governor = world.AddOfficer(town, {.loyalty = 30});
    const OfficerId officer = world.AddOfficer(town, {.soldiers = 700, .loyalty = 30});
    for (OfficerId stranger : {governor, officer}) SetOfficerCompatibility(stranger, 75);
    SetOfficerHonour(governor, 5);
    SetOfficerAmbition(governor, 10);
    GiveItem(item::kDilu, governor);
    GiveItem(item::kRedHare, officer);

    // The result tells whether the officer left. The governor stays in office but becomes
    // discontent.
    EXPECT_FALSE(ConfiscateTreasure(force, governor, item::kDilu));
    EXPECT_TRUE(IsOfficerDiscontent(governor));
    EXPECT_TRUE(ConfiscateTreasure(force, officer, item::kRedHare));
    EXPECT_TRUE(IsOfficerFree(officer));
    EXPECT_NE(GetOfficerCity(officer), town);
    EXPECT_EQ(GetOfficerShunnedForce(officer), force);
    // The soldiers do not leave with their officer: his 700 men pass into the town's reserve.
    EXPECT_EQ(GetCityReserve(town), 700);
    EXPECT_EQ(GetItemOwner(item::kRedHare), ruler);
}

TEST_F(HomeRules, ADismissedAgentGoesHome) {
    const ForceId master = world.AddForce({20});
    const OfficerId agent = world.AddOfficer(capital);
    SetPlantedAgent(agent);
    SetOfficerHoldingForce(agent, master);
    EXPECT_FALSE(ReleaseFromForce(force, agent));
    // He goes to the force that planted him, whose only city is 20.
    EXPECT_EQ(GetOfficerCity(agent), CityId{20});
    // Letting an agent go costs no reputation, which stays at the starting 500.
    EXPECT_EQ(GetForceReputation(force), 500);
}

TEST_F(HomeRules, AtMostThreeGuestsMissTheirRest) {
    OfficerList guests;
    // A hundred guests with no valour make it all but certain that the limit of three is reached,
    // whatever the rolls.
    for (int i = 0; i < 100; ++i) {
        guests.push_back(world.AddOfficer(capital));
        SetOfficerValour(guests.back(), 0);
        SetOfficerVigour(guests.back(), 5);
    }
    const OfficerList drunkards = HoldBanquetEffect(force, guests);
    EXPECT_EQ(drunkards.size(), 3U);
    for (OfficerId guest : guests) {
        const bool drunk = std::find(drunkards.begin(), drunkards.end(), guest) != drunkards.end();
        // A drunk guest keeps the vigour of 5 that he came with, and all the others recover fully.
        EXPECT_EQ(GetOfficerVigour(guest), drunk ? 5 : 100);
    }
    EXPECT_EQ(GetForceGold(force), 0);
    EXPECT_EQ(GetForceProvisions(force), 0);
}

}  // namespace
}  // namespace tessaral
