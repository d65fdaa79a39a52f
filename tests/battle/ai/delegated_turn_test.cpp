/*
 * Lets the computer play whole turns, and in one test a whole battle, and judges it by where the
 * units end up. Each test places units on the field, picks the side to move and calls
 * RunDelegatedUnits, whose result is true in the test where the turn decides the battle. Units act
 * once a turn, so a test that runs a second turn has to clear or restore that mark first.
 */
#include "battle/ai/delegated_turn.h"

#include "battle/flow/shown_battle.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

class DelegatedTurnTest : public BattleTest {
protected:
    // The current side has to be set first, since RunDelegatedUnits takes no side and works on the
    // current one.
    static bool RunTurnOf(Side side) {
        SetCurrentSide(side);
        return RunDelegatedUnits();
    }
};

TEST_F(DelegatedTurnTest, APlayersUnitsMoveOnlyWhenDelegated) {
    AddUnit(Side::kDefender, kWestCastle);
    const OfficerId kept = AddUnit(Side::kAttacker, {5, 20});
    const OfficerId delegated = AddUnit(Side::kAttacker, {15, 20});
    MakePlayer(Side::kAttacker);
    EXPECT_FALSE(RunDelegatedUnits());
    EXPECT_TRUE(player.lines.empty());

    SetUnitDelegated(delegated);
    EXPECT_FALSE(RunDelegatedUnits());
    EXPECT_TRUE(player.Saw("攻擊方的戰術"));
    EXPECT_LT(GetUnitPosition(delegated).y, 20);
    EXPECT_EQ(GetUnitPosition(kept), (Cell{5, 20}));
    // A unit left to the player must not be marked as having acted, or he could no longer use it
    // this turn.
    EXPECT_FALSE(HasUnitActed(kept));
}

TEST_F(DelegatedTurnTest, AStrongInvaderCrossesTheFieldAndWins) {
    AddUnit(Side::kDefender, kWestCastle, {.soldiers = 8000});
    AddUnit(Side::kDefender, {12, 2}, {.soldiers = 8000});
    for (int x = 10; x < 14; ++x) AddUnit(Side::kAttacker, {x, 22}, {.war = 85, .soldiers = 10000});
    RunBattleDays();
    EXPECT_EQ(GetWinningCamp(), Camp::kAttackers);
}

TEST_F(DelegatedTurnTest, TheKeyAttackerKeepsTheDepotUntilTheLastDays) {
    AddUnit(Side::kDefender, kWestCastle);
    AddUnit(Side::kDefender, kEastCastle);
    AddUnit(Side::kAttacker, {5, 22});
    const OfficerId keeper = AddUnit(Side::kAttacker, {12, 21}, {.soldiers = 10000});
    SetDepotPosition({12, 22});
    RunTurnOf(Side::kAttacker);
    EXPECT_EQ(GetUnitPosition(keeper), GetDepotPosition());

    SetBattleDay(25);
    // The first turn used the unit up; without this it would stay on the depot whatever the day.
    ClearUnitActed(keeper);
    FormUp(keeper, Formation::kBasket);
    RunTurnOf(Side::kAttacker);
    EXPECT_LT(GetUnitPosition(keeper).y, 22);
}

TEST_F(DelegatedTurnTest, OnlyTheLastCastleIsHeldInFlames) {
    const OfficerId guard = AddUnit(Side::kDefender, kWestCastle);
    AddUnit(Side::kAttacker, {12, 22});
    SetCellBurning(kWestCastle, true);
    // Copied so that both turns start from the same field, with the guard in the flames and not
    // yet used. The fall of the east castle is then the one difference between them.
    const BattleState both_castles = Battle();
    RunTurnOf(Side::kDefender);
    EXPECT_NE(GetUnitPosition(guard), kWestCastle);

    Battle() = both_castles;
    MarkCastleTaken(kEastCastle);
    RunTurnOf(Side::kDefender);
    EXPECT_EQ(GetUnitPosition(guard), kWestCastle);
}

TEST_F(DelegatedTurnTest, ABeatenRulerSoundsTheRetreat) {
    AddUnit(Side::kDefender, kWestCastle, {.soldiers = 15000});
    // With 2000 soldiers against 15000 the ruler gives up on his first turn, which hands the
    // defenders the battle.
    AddRuler(Side::kAttacker, {12, 22}, 2000);
    EXPECT_TRUE(RunTurnOf(Side::kAttacker));
    EXPECT_EQ(GetWinningCamp(), Camp::kDefenders);
}

TEST_F(DelegatedTurnTest, AUnitWhoseFormationAnotherOrdersStillMoves) {
    AddUnit(Side::kDefender, kWestCastle, {.soldiers = 9000});
    AddUnit(Side::kDefender, kEastCastle, {.soldiers = 9000});
    const OfficerId tactician = AddUnit(Side::kAttacker, {5, 22});
    const OfficerId unit = AddUnit(Side::kAttacker, {12, 22});
    AddOfficerSkill(tactician, Skill::kTactician);
    SetOfficerKnownFormation(unit, Formation::kAwl);
    FormUp(unit, Formation::kNaval);

    RunTurnOf(Side::kAttacker);
    EXPECT_EQ(GetOfficerFormation(unit), Formation::kAwl);
    EXPECT_LT(GetUnitPosition(unit).y, 22);
    // The tactician gives his turn to ordering the new formation, so he stays put while the other
    // unit still marches.
    EXPECT_EQ(GetUnitPosition(tactician), (Cell{5, 22}));
}

}  // namespace
}  // namespace tessaral
