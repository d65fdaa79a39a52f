/*
 * Checks who may join an invasion, what both sides do before the fighting, and how the outcome is
 * settled. Invade opens the attacker's turn and runs ExecuteInvasion, which puts its questions to
 * the Player presenter, so a test has to set the answers first. The results are read from the
 * shared game records: a winning camp that is already known means that the defender gave way, and
 * otherwise the battle stays open until FightPendingBattle decides it. Tests that invade twice
 * save Game() and restore it, so that both runs start from the same world.
 */
#include "strategy/rules/invasion.h"

#include <gtest/gtest.h>

#include "battle/state/sides.h"
#include "battle/state/units.h"
#include "core/rules/relations.h"
#include "core/rules/rosters.h"
#include "core/rules/territory.h"
#include "strategy/rules/armies.h"
#include "strategy/turns/pending_battle.h"
#include "tests/support/core/recording_observer.h"
#include "tests/support/core/test_world.h"

namespace tessaral {
namespace {

/// Gives the answers that the test has set.
struct Player : InvasionPresenter {
    // Ignores the options offered, so a test has to name an escape city that suits its own map. An
    // unset plan is returned as an empty answer.
    std::optional<RetreatPlan> ChooseRetreat(const RetreatOptions&) override { return retreat; }
    // Ignores the suggested amounts and returns what the test has set, or an empty answer.
    std::optional<RebuildingAid> AskForRebuildingAid(OfficerId, const RebuildingAid&) override { return aid; }

    std::optional<RetreatPlan> retreat;
    std::optional<RebuildingAid> aid;
};

// The roads: 1 - 2 - 3 - 4 - 11 - 12, with 5 next to 2 and 3, and 7 next to 4 and 11.
class Invasion : public testing::Test {
protected:
    // The officers may stand in different cities. The provisions leave the attacker's store and
    // travel with the army.
    void Invade(const OfficerList& officers, int provisions = 1000) {
        world.BeginTurnOf(attacker);
        ExecuteInvasion({attacker, target, ArmySide::kAttacker, officers, provisions}, player);
    }
    // The first unit added to a city without officers becomes its governor, so the order of the
    // calls matters to several tests.
    OfficerId AddUnit(int city, int soldiers) { return world.AddOfficer(CityId{city}, {.soldiers = soldiers}); }

    TestWorld world;
    RecordingObserver observer;
    Player player;
    const CityId target{4};
    const ForceId attacker = world.AddForce({1, 2, 3});
    // City 11 comes first so that the ruler sits there. The target then holds just the officers
    // that a test adds.
    const ForceId defender = world.AddForce({11, 4});
};

TEST_F(Invasion, CandidatesAreArmedFreshAndInReach) {
    const OfficerId governor = AddUnit(3, 5000);
    // One man short of 2000, which keeps him out of the strong units below.
    const OfficerId small = AddUnit(3, 1999);
    const OfficerId tired = AddUnit(3, 5000);
    // A unit without soldiers appears in none of the lists, whatever the filter.
    AddUnit(3, 0);
    SetOfficerVigour(tired, kInvasionVigour - 1);
    world.GiveCity(CityId{35}, attacker);
    // He is fresh and strong, yet missing even from the list of fresh, strong units: from city 35
    // the target is out of reach in spite of his forced march.
    AddOfficerSkill(AddUnit(35, 5000), Skill::kForcedMarch);
    world.BeginTurnOf(attacker);

    const auto list = [&](ArmyFilter filter) { return ListArmyCandidates(filter, target, Cities({3, 35})); };
    EXPECT_EQ(list(ArmyFilter::kNoGovernors), (OfficerList{small, tired}));
    EXPECT_EQ(list(ArmyFilter::kFresh | ArmyFilter::kStrongUnits), OfficerList{governor});
    // Has to be checked before the next call, because listing with kMarkTired sets this mark in
    // the records.
    EXPECT_FALSE(IsOfficerUnselectable(tired));
    EXPECT_EQ(list(ArmyFilter::kFresh | ArmyFilter::kMarkTired), (OfficerList{governor, small, tired}));
    EXPECT_TRUE(IsOfficerUnselectable(tired));
    // The list repeats one officer, and each entry counts: ten units of 5000 men need 1002
    // provisions apiece.
    EXPECT_EQ(ArmyProvisionNeed({.officers = OfficerList(10, governor)}), 10020);
}

TEST_F(Invasion, LeavesABattlePendingThatOpensWhenTheFirstInvaderArrives) {
    const OfficerId far = AddUnit(1, 3000);
    const OfficerId near = AddUnit(2, 3000);
    const OfficerId guard = AddUnit(4, 3000);
    Invade({far, near});

    EXPECT_TRUE(TestStateFlag(StateFlag::kBattlePending));
    EXPECT_EQ(GetWinningCamp(), std::nullopt);
    // Ordered by arrival, not by the order in which the officers were passed in.
    EXPECT_EQ(GetSideUnits(Side::kAttacker), (OfficerList{near, far}));
    EXPECT_EQ(GetSideUnits(Side::kDefender), OfficerList{guard});
    // The target is two roads from near and three from far, and the march takes 5 and 10 days. The
    // battle skips to day 5, so the delays left are 5 - 5 = 0 and 10 - 5 = 5.
    EXPECT_EQ(GetBattleDay(), 5);
    EXPECT_EQ(GetUnitArrivalDelay(near), 0);
    EXPECT_EQ(GetUnitArrivalDelay(far), 5);
    // He keeps his title while he is in the field, but his city has nobody at its head.
    EXPECT_TRUE(IsOfficerGovernor(near));
    EXPECT_EQ(GetCityOfficerHead(CityId{2}), kNoOfficer);
    EXPECT_EQ(GetOfficerVigour(near), 60);
    EXPECT_FALSE(HasOfficerActed(guard));
    // The army took its 1000 from the store, whereas the defender below fights with his force's
    // whole 50000.
    EXPECT_EQ(GetForceProvisions(attacker), 49000);
    EXPECT_EQ(GetSideProvisions(Side::kDefender), 50000);
    EXPECT_EQ(GetForceCommandsLeft(attacker), 9);
    EXPECT_EQ(GetForceHostility(defender, attacker), 90);
}

TEST_F(Invasion, AnAbandonedCityIsSettledWithoutABattle) {
    AddUnit(4, 1000);
    const OfficerId invader = AddUnit(3, 10000);
    Invade({invader});
    // Ten times the guard's number makes the computer leave at once. Without this assertion, the
    // test could pass by way of a real battle.
    ASSERT_EQ(GetWinningCamp(), Camp::kAttackers);
    const int fought = CountBattlesFought();
    FightPendingBattle(BattleShowing::kQuick);

    EXPECT_FALSE(TestStateFlag(StateFlag::kBattlePending));
    // A battle won without fighting still counts as fought.
    EXPECT_EQ(CountBattlesFought(), fought + 1);
    EXPECT_EQ(GetCityOwner(target), attacker);
    EXPECT_EQ(GetOfficerCity(invader), target);
    // Settling has to release the officer from his battle unit, or he would still be tied to a
    // battle that is over.
    EXPECT_EQ(GetOfficerBattleUnit(invader), kNoBattleUnit);
    world.ExpectConsistent();
}

TEST_F(Invasion, AnUnseenBattleIsFoughtAndSettled) {
    AddUnit(4, 5000);
    const OfficerId invader = AddUnit(3, 10000);
    Invade({invader});
    // Twice the defender's number is not enough to make him leave, so the quick battle really has
    // to be fought.
    ASSERT_EQ(GetWinningCamp(), std::nullopt);
    FightPendingBattle(BattleShowing::kQuick);

    EXPECT_FALSE(TestStateFlag(StateFlag::kBattlePending));
    // Either camp may win, so the test asks only for a decision.
    EXPECT_NE(GetWinningCamp(), std::nullopt);
    EXPECT_EQ(GetOfficerBattleUnit(invader), kNoBattleUnit);
    world.ExpectConsistent();
}

TEST_F(Invasion, TheComputerGivesWayToFourTimesItsNumber) {
    SetForceReputation(defender, kMaxReputation);
    const OfficerId guard = AddUnit(4, 1000);
    // One man short of four times the guard's 1000, so the defender stays.
    const OfficerId invader = AddUnit(3, 3999);
    const GameRecords before = Game();
    Invade({invader});
    EXPECT_EQ(GetWinningCamp(), std::nullopt);

    // Undoes the first invasion, which has already placed both officers in a battle.
    ReplaceGame(before);
    SetOfficerSoldiers(invader, 4000);
    Invade({invader});
    EXPECT_EQ(GetWinningCamp(), Camp::kAttackers);
    // The side still names its force although its officers have left the city.
    EXPECT_EQ(GetSideForce(Side::kDefender), defender);
    EXPECT_EQ(GetCityOfficerHead(target), kNoOfficer);
    // Giving way has its price: the guard's training falls from 50 to 35.
    EXPECT_EQ(GetOfficerTraining(guard), 35);
    EXPECT_EQ(GetCityDefence(target), 400);
}

TEST_F(Invasion, APlayerWithoutSoldiersLosesTheCitysOfficers) {
    SetForcePlayer(defender);
    const OfficerList officers{AddUnit(4, 0), AddUnit(4, 0)};
    Invade({AddUnit(3, 100)});
    // Without soldiers they cannot hold the city, and with no retreat set they are all taken.
    EXPECT_EQ(GetSidePrisoners(Side::kAttacker), officers);
    EXPECT_EQ(GetWinningCamp(), Camp::kAttackers);
}

TEST_F(Invasion, ThePeopleFollowIntoAnEmptyCity) {
    SetForcePlayer(defender);
    const CityId refuge{7};
    const OfficerId guard = world.AddOfficer(target, {.war = 90, .soldiers = 100});
    player.retreat = RetreatPlan{.escape_city = refuge, .people_follow = true};
    Invade({AddUnit(3, 100)});
    // The refuge had no owner, so the fleeing guard takes it and becomes its governor.
    EXPECT_EQ(GetCityGovernor(refuge), guard);
    EXPECT_EQ(observer.redrawn_cities, CityList{refuge});
    EXPECT_LT(GetCityPopulation(target), 2250);
    // Each city starts with 2500 people. Those who leave one arrive in the other, so the sum must
    // stay the same.
    EXPECT_EQ(GetCityPopulation(target) + GetCityPopulation(refuge), 5000);
    EXPECT_EQ(GetForceReputation(defender), 525);
}

TEST_F(Invasion, ABurntCityRecoversByWhatTheConquerorGives) {
    SetForcePlayer(defender);
    SetForcePlayer(attacker);
    AddUnit(4, 100);
    player.retreat = RetreatPlan{.escape_city = CityId{11}, .burn = true};
    player.aid = RebuildingAid{5000, 3000};
    Invade({AddUnit(3, 100)});

    // The defender carries off 2500 * 41 / 100 = 1025 gold from the burnt city.
    EXPECT_EQ(GetForceGold(defender), 10000 + 2500 * 41 / 100);
    EXPECT_EQ(GetForceReputation(defender), 380);
    EXPECT_EQ(GetCityPopulation(target), 2250);
    EXPECT_EQ(GetCityCommerce(target), 120);
    EXPECT_EQ(GetForceGold(attacker), 5000);
    // Just the 3000 of aid is missing in the end. The 1000 provisions that marched are no longer
    // with the side, but they are not lost on top of the aid.
    EXPECT_EQ(GetForceProvisions(attacker), 47000);
    EXPECT_EQ(GetSideProvisions(Side::kAttacker), 0);
    EXPECT_EQ(GetForceReputation(attacker), 503);
}

TEST_F(Invasion, TheComputersRebuildingAidCountsDouble) {
    SetForcePlayer(defender);
    AddUnit(4, 100);
    // Taken before the invasion, because the flight itself changes the defender's prestige.
    const int paid = 5 * GetForcePrestige(defender);
    ASSERT_GE(paid, 1500);
    player.retreat = RetreatPlan{.escape_city = CityId{11}, .burn = true};
    Invade({AddUnit(3, 100)});

    EXPECT_EQ(GetForceGold(attacker), 10000 - paid);
    EXPECT_EQ(GetForceProvisions(attacker), 50000 - paid);
    // Doubled before the division, which matters for odd halves: 1500 gives 3000 / 1000 = 3
    // points, not 2.
    EXPECT_EQ(GetForceReputation(attacker), 500 + 2 * paid / 1000);
}

/// Fleeing into an empty city costs the defender prestige (15 for the city, nothing back for its loyalty of 0), but the
/// people and the conqueror weigh him as he stood before: 500 (20% follow, not 19%) and 300 (the computer pays).
TEST_F(Invasion, TheRetreatIsWeighedByThePrestigeBeforeTheFlight) {
    SetForcePlayer(defender);
    const CityId refuge{7};
    SetCityLoyalty(refuge, 0);
    AddUnit(4, 100);
    const OfficerId invader = AddUnit(3, 100);
    const GameRecords before = Game();

    // Prestige depends on both reputation and the loyalty of the force's cities, so both are set;
    // the assertions after each call confirm the sum.
    const auto set_prestige = [&](int reputation, int loyalty) {
        SetForceReputation(defender, reputation);
        for (CityId city : Cities({4, 11})) SetCityLoyalty(city, loyalty);
    };
    set_prestige(700, 80);
    ASSERT_EQ(GetForcePrestige(defender), 500);
    // Kept for the comparison, since the flight lowers it: from 2500 people a fifth leave and 2000
    // remain.
    const int population = GetCityPopulation(target);
    player.retreat = RetreatPlan{.escape_city = refuge, .people_follow = true};
    Invade({invader});
    EXPECT_EQ(GetCityPopulation(target), population - population / 5);

    ReplaceGame(before);
    set_prestige(400, 100);
    ASSERT_EQ(GetForcePrestige(defender), 300);
    player.retreat = RetreatPlan{.escape_city = refuge, .burn = true};
    Invade({invader});
    // Five times the prestige of 300, in gold and in provisions alike.
    EXPECT_EQ(GetForceGold(attacker), 10000 - 1500);
    EXPECT_EQ(GetForceProvisions(attacker), 50000 - 1500);
}

TEST_F(Invasion, TheEnvoyReturnsWithTheAllyOrAlone) {
    const ForceId ally = world.AddForce({12});
    SetAlliance(defender, ally, 12);
    const OfficerId helper = AddUnit(12, 3000);
    AddUnit(4, 5000);
    // The second unit in the city goes as envoy, and the governor added before him stays.
    const OfficerId envoy = AddUnit(4, 4000);
    const OfficerId invader = AddUnit(3, 5000);
    const GameRecords before = Game();
    Invade({invader});
    EXPECT_EQ(GetSideUnits(Side::kDefenderAlly), OfficerList{helper});
    // He comes back together with the helper, in the same zone. Alone, as in the second run, he is
    // back after 5 days.
    EXPECT_EQ(GetUnitArrivalDelay(envoy), 10);
    EXPECT_EQ(GetUnitZone(envoy), GetUnitZone(helper));

    ReplaceGame(before);
    SetOfficerSoldiers(helper, 0);
    Invade({invader});
    EXPECT_FALSE(IsSidePresent(Side::kDefenderAlly));
    EXPECT_EQ(GetUnitArrivalDelay(envoy), 5);
    // An ally who sends nobody pays with his reputation: 500 - 15.
    EXPECT_EQ(GetForceReputation(ally), 485);
}

TEST_F(Invasion, APartnerKeepsHisPromiseUnlessTheDefenderIsHisAlly) {
    const ForceId partner = world.AddForce({5});
    SetAlliance(attacker, partner, 12);
    GetForceRecord(attacker).joint_operation = {partner, target, defender, 3};
    // One unit more than a side may bring, so that the limit of five shows.
    for (int i = 0; i < 6; ++i) AddUnit(5, 1000);
    AddUnit(4, 5000);
    const OfficerId invader = AddUnit(3, 5000);
    const GameRecords before = Game();
    Invade({invader});
    EXPECT_EQ(GetSideUnits(Side::kAttackerPartner).size(), 5U);

    ReplaceGame(before);
    // Has to follow the restore, which would otherwise wipe the new alliance.
    SetAlliance(defender, partner, 12);
    Invade({invader});
    EXPECT_FALSE(IsSidePresent(Side::kAttackerPartner));
    // Breaking his word to the attacker costs the partner 30 points, even though he does it for an
    // ally.
    EXPECT_EQ(GetForceReputation(partner), 470);
}

}  // namespace
}  // namespace tessaral
