/*
 * Plays the human side of a battle from a script. A test queues answers (cells, icons, menu rows,
 * yes or no) on the fake player, runs one entry point of the order flow and then checks the
 * battle's state and the lines shown. The answers must match the questions in number and order, so
 * a question added to the flow or dropped from it shifts those behind it. The fixture gives the
 * attackers to the player, and the last two tests give him the defenders as well.
 */
#include "battle/flow/player_orders.h"

#include "battle/flow/commander_commands.h"
#include "battle/flow/shown_battle.h"
#include "core/records/items.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

class PlayerOrdersTest : public BattleTest {
protected:
    PlayerOrdersTest() { MakePlayer(Side::kAttacker); }

    // The enemy stands next to the comrade but not next to this unit, so the comrade can strike
    // without moving first.
    const OfficerId unit = AddUnit(Side::kAttacker, {5, 12});
    const OfficerId comrade = AddUnit(Side::kAttacker, {7, 12});
    const OfficerId enemy = AddUnit(Side::kDefender, {7, 11});
};

TEST_F(PlayerOrdersTest, TheTurnEndsWhenEveryUnitHasActed) {
    // {20, 20} lies out of range and must be refused with the message checked below; {3, 12} is
    // then accepted.
    player.Answer({Cell{7, 11}, Cell{5, 12}, Cell{20, 20}, Cell{3, 12}, kYes, Facing::kEast});
    // The unit has left {5, 12}, so picking that cell now finds it empty. The comrade's arrows use
    // up the last action, which ends the turn without an order to end it.
    player.Answer({Cell{5, 12}, kCancel, Cell{7, 12}, Cell{7, 11}, kCancel, Cell{7, 11}, BattleIcon::kArrows});
    EXPECT_FALSE(RunPlayerSide());
    EXPECT_TRUE(player.Saw("不在移動範圍之內。"));
    EXPECT_EQ(GetUnitPosition(unit), (Cell{3, 12}));
    EXPECT_EQ(GetUnitFacing(unit), Facing::kEast);
    EXPECT_LT(GetUnitFightingSoldiers(enemy), 5000);
    // The range shown for the move must be gone once the turn is over.
    EXPECT_TRUE(std::none_of(kAllCells.begin(), kAllCells.end(), IsCellInMoveRange));
}

TEST_F(PlayerOrdersTest, TurningAndRapidAttackKeepTheAction) {
    AddOfficerSkill(unit, Skill::kRapidAttack);
    player.Answer({BattleIcon::kFacing, Facing::kWest});
    RunUnitAction(unit);
    EXPECT_FALSE(HasUnitActed(unit));
    // The attack carries the unit ten rows south, and the closing cancel must also end the rapid
    // attack state.
    player.Answer({BattleIcon::kRapidAttack, kYes, Cell{5, 22}, kYes, kCancel});
    RunUnitAction(unit);
    EXPECT_EQ(GetUnitPosition(unit), (Cell{5, 22}));
    EXPECT_FALSE(IsRapidAttackActive(unit));
}

TEST_F(PlayerOrdersTest, ATacticianSpendsHisActionOnAnothersFormation) {
    AddOfficerSkill(unit, Skill::kTactician);
    // The first cell is the enemy's, and the basket order for the comrade is refused; neither may
    // cost the tactician his action.
    player.Answer({BattleIcon::kFormation, Cell{7, 11}, Cell{7, 12}, Formation::kBasket});
    RunUnitAction(unit);
    EXPECT_TRUE(player.Saw("不能改變。"));
    EXPECT_FALSE(HasUnitActed(unit));
    player.Answer({BattleIcon::kFormation, Cell{7, 12}, Formation::kAwl});
    RunUnitAction(unit);
    EXPECT_TRUE(HasUnitActed(unit));
    EXPECT_EQ(GetUnitMovePoints(comrade), 24);
}

TEST_F(PlayerOrdersTest, AnUprisingWrecksTheWalls) {
    SetCityUnrest(kBattleCity, 3);
    player.Answer({BattleIcon::kUprising, kYes});
    RunUnitAction(unit);
    // 72 percent of the 400 is left, that is 288, and the unrest is used up.
    EXPECT_EQ(GetCityDefence(kBattleCity), 400 * 72 / 100);
    EXPECT_EQ(GetCityUnrest(kBattleCity), 0);
}

TEST_F(PlayerOrdersTest, DelegationCanBeTakenBack) {
    player.Answer({Row{"委任"}, Row{"全軍委任"}, kYes});
    EXPECT_TRUE(CommanderMenu());
    WatchDelegatedSide();
    EXPECT_TRUE(IsUnitDelegated(unit));
    // The first watch ran through undisturbed; from here the player breaks in and the queued
    // answers are used.
    player.interrupts = true;
    // Taking one unit back asks again, as the player may want another.
    player.Answer({kCancel, kNo, Row{"解除部隊委任"}, unit, kNo, Row{"解除部隊委任"}, comrade, kYes});
    WatchDelegatedSide();
    EXPECT_FALSE(IsUnitDelegated(unit));
    EXPECT_FALSE(IsUnitDelegated(comrade));
    // Nothing left over proves that the flow asked as often as the script expects.
    EXPECT_FALSE(player.HasAnswersLeft());
}

TEST_F(PlayerOrdersTest, AWithdrawingDefenderTakesHisWaitingOfficersAlong) {
    const OfficerId waiting = world.AddOfficer(kBattleCity);
    GiveItem(item::kDilu, waiting);
    GiveItem(item::kRedHare, enemy);
    MakePlayer(Side::kDefender);
    player.Answer({kCancel, Row{"撤退"}, Row{"全軍撤退"}, kYes, kCancel, kNo, kUnownedNeighbour});
    EXPECT_TRUE(RunPlayerSide());
    // The waiting officer has no unit, yet he goes to the chosen city too, and their arrival makes
    // that unowned city the defender's.
    EXPECT_EQ(GetOfficerCity(waiting), kUnownedNeighbour);
    EXPECT_EQ(GetCityOwner(kUnownedNeighbour), defender);
    EXPECT_EQ(GetEndReason(), BattleEndReason::kWithdrew);
}

TEST_F(PlayerOrdersTest, TheDefendersWinWhenTheDaysRunOut) {
    MakePlayer(Side::kDefender);
    SetBattleDay(kBattleDays - 2);
    // Two days are left and both main sides are the player's, which makes four turns to end by
    // command.
    for (int turn = 0; turn < 4; ++turn) player.Answer({kCancel, Row{"結束命令"}, kYes});
    RunBattleDays();
    EXPECT_EQ(GetWinningCamp(), Camp::kDefenders);
    EXPECT_EQ(GetEndReason(), BattleEndReason::kHeldOut);
}

}  // namespace
}  // namespace tessaral
