/*
 * Checks the battle that is resolved without the shown map, from single steps to whole runs. Tests
 * of one step put units on cells by hand and call the set-up, arrival, attack or skill routine
 * directly. Tests of a whole run add units without a cell, let RunQuickBattle place them and look
 * at the winner, the prisoners and the messages. The armies are chosen so lopsided, or so evenly
 * matched, that chance should not decide the result.
 */
#include "battle/quick/quick_battle.h"

#include "battle/quick/quick_combat.h"
#include "battle/quick/quick_field.h"
#include "battle/quick/quick_skills.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

class QuickBattleTest : public BattleTest {
protected:
    // The loss rules read this flag and leave out neighbours, ground and range while it is set.
    QuickBattleTest() { SetQuietBattle(true); }
};

TEST_F(QuickBattleTest, DefendersManTheCastlesAndAttackersLineUpBehindThem) {
    // The city's defence decides the number of castles: 300 gives three here, and 100 gives a
    // single one in the agent's test below.
    SetCityDefence(kBattleCity, 300);
    const OfficerId guard = AddUnit(Side::kDefender, kNoCell);
    const OfficerId latecomer = AddUnit(Side::kDefender, kNoCell);
    const OfficerId raider = AddUnit(Side::kAttacker, kNoCell);
    SetUnitArrivalDelay(latecomer, 2);

    SetUpQuickBattle();
    EXPECT_EQ(CountUntakenCastles(), 3);
    EXPECT_EQ(GetUnitPosition(guard), (Cell{0, 0}));
    // The castles take up columns 0 to 2, so the first attacker stands in column 3, with the depot
    // on his cell.
    EXPECT_EQ(GetUnitPosition(raider), (Cell{3, 0}));
    EXPECT_EQ(GetDepotPosition(), (Cell{3, 0}));

    // A delay of 2 takes two advances: after the first he is still on the march, after the second
    // he mans the next free castle.
    AdvanceAllQuickArrivals();
    EXPECT_FALSE(IsUnitOnMap(latecomer));
    AdvanceAllQuickArrivals();
    EXPECT_EQ(GetUnitPosition(latecomer), (Cell{1, 0}));
}

TEST_F(QuickBattleTest, OnlyAMeleeBlowIsAnswered) {
    const OfficerId target = AddUnit(Side::kDefender, {0, 0});
    // A war of 1 makes his blow no stronger than his shot, so QuickAttack chooses the arrows; the
    // assertion below guards that condition.
    const OfficerId archer = AddUnit(Side::kAttacker, {20, 20}, {.war = 1, .soldiers = 5000});
    FormUp(archer, Formation::kWildGeese);
    FormUp(target, Formation::kSquare);
    SetTerrainAt({20, 20}, Terrain::kWater);
    // Worked out before the attack, because the loss depends on soldiers who are about to fall.
    const int shot = QuickLoss(archer, target, Combat::kArrows);
    ASSERT_GE(shot, QuickLoss(archer, target, Combat::kMelee));
    QuickAttack(archer, target);
    EXPECT_EQ(GetUnitFightingSoldiers(target), 5000 - shot);
    EXPECT_EQ(GetUnitFightingSoldiers(archer), 5000);

    // Rattan armour stops arrows, so the second attack has to be a melee, and this time the archer
    // loses men to the answer.
    AddOfficerSkill(target, Skill::kRattanArmour);
    QuickAttack(archer, target);
    EXPECT_LT(GetUnitFightingSoldiers(archer), 5000);
}

TEST_F(QuickBattleTest, SorceryIsPaidForAndDefeatsThoseItWipesOut) {
    const OfficerId victim = AddUnit(Side::kDefender, {0, 0}, {.intelligence = 1, .soldiers = 1500});
    const OfficerId sorcerer = AddUnit(Side::kAttacker, {5, 0}, {.war = 10, .intelligence = 99, .soldiers = 5000});
    AddOfficerSkill(sorcerer, Skill::kSorcery);
    // The skill may fail by chance. The loop stops at the first success, and an eleventh failure
    // in a row fails the test.
    for (int tries = 0; !TryQuickUnitSkills(sorcerer); ++tries) ASSERT_LT(tries, 10);

    EXPECT_EQ(GetSidePrisoners(Side::kAttacker), OfficerList{victim});
    // The price is paid once, so tries that came to nothing have cost no stamina.
    EXPECT_EQ(GetUnitStamina(sorcerer), kMaxStamina - 60);
    EXPECT_TRUE(player.Saw("使用了妖術。"));
}

TEST_F(QuickBattleTest, TheHermitsCureLetsFriendsActAgain) {
    const OfficerId hermit = AddUnit(Side::kDefender, {0, 0});
    // He belongs to the allied side, which shows that the cure reaches beyond the hermit's own.
    const OfficerId weary = AddUnit(Side::kDefenderAlly, {1, 0});
    AddOfficerSkill(hermit, Skill::kHermitCure);
    // With 3000 of his 5000 wounded he fights with 2000; the cure must bring back the full 5000
    // and also lift the confusion and the spent action.
    SetUnitWounded(weary, 3000);
    SetUnitConfused(weary);
    MarkUnitActed(weary);
    ASSERT_TRUE(TryQuickUnitSkills(hermit));
    EXPECT_TRUE(IsUnitReady(weary));
    EXPECT_EQ(GetUnitFightingSoldiers(weary), 5000);
}

TEST_F(QuickBattleTest, ARemnantGoesHomeAndTheStrongerCampWins) {
    AddUnit(Side::kDefender, kNoCell, {.soldiers = 15000});
    for (int count = 0; count < 3; ++count) AddUnit(Side::kAttacker, kNoCell, {.war = 90, .soldiers = 10000});
    // Far too small to fight on, he must leave his side's list; the empty prisoner list below
    // shows that he went home and was not caught.
    const OfficerId remnant = AddUnit(Side::kAttacker, kNoCell, {.soldiers = 300});
    SetUnitArrivalDelay(AddUnit(Side::kDefender, kNoCell), 2);

    RunQuickBattle();
    EXPECT_EQ(GetWinningCamp(), Camp::kAttackers);
    EXPECT_FALSE(ListContains(GetSideUnits(Side::kAttacker), remnant));
    EXPECT_TRUE(GetSidePrisoners(Side::kDefender).empty());
    EXPECT_TRUE(player.Saw("全軍覆沒。"));
}

TEST_F(QuickBattleTest, TheCityHoldsWhenTheLastDayEndsUndecided) {
    AddUnit(Side::kDefender, kNoCell, {.soldiers = 20000});
    // Equal armies of 20000 cannot finish each other off in the one day that is left.
    AddUnit(Side::kAttacker, kNoCell, {.soldiers = 20000});
    SetBattleDay(kBattleDays - 1);

    RunQuickBattle();
    EXPECT_EQ(GetBattleDay(), kBattleDays);
    EXPECT_EQ(GetWinningCamp(), Camp::kDefenders);
    EXPECT_TRUE(player.Saw("三十日之期已盡"));
}

TEST_F(QuickBattleTest, AnAgentWhoHoldsTheOnlyCastleHandsItOver) {
    SetCityDefence(kBattleCity, 100);
    // Added first, so he gets the only castle and the second defender gets none. Once he goes over
    // to the attackers, no castle is left to the defenders.
    const OfficerId agent = AddUnit(Side::kDefender, kNoCell);
    AddUnit(Side::kDefender, kNoCell);
    AddUnit(Side::kAttacker, kNoCell, {.soldiers = 15000});
    SetOfficerHoldingForce(agent, attacker);
    SetPlantedAgent(agent);

    RunQuickBattle();
    EXPECT_TRUE(player.Saw("全部城池都被攻陷。"));
    EXPECT_EQ(GetOfficerForce(agent), attacker);
}

}  // namespace
}  // namespace tessaral
