#include "battle/skills/special_attacks.h"

#include "battle/skills/special_attack_choice.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

TEST(SpecialAttackShapes, AFireWallHasNoGap) {
    constexpr Cell kFrom{12, 12};
    for (const Cell target : ListCellsInDistanceBand(kFrom, 1, kSpecialAttackReach)) {
        const std::vector<Cell> wall = ListFireWallCells(kFrom, target);
        ASSERT_EQ(std::ssize(wall), CellDistance(kFrom, target));
        EXPECT_EQ(wall.back(), target);
        for (std::size_t i = 0; i < wall.size(); ++i) EXPECT_EQ(CellDistance(i == 0 ? kFrom : wall[i - 1], wall[i]), 1);
    }
}

TEST(SpecialAttackShapes, TheSerpentTurnsWithTheFacingAndComesBackFromOffTheMap) {
    EXPECT_EQ(ListSweepCells({12, 12}, Facing::kNorth).back(), (Cell{11, 10}));
    EXPECT_EQ(ListSweepCells({12, 12}, Facing::kEast).back(), (Cell{14, 11}));
    EXPECT_EQ(ListSweepCells({12, 2}, Facing::kNorth), (std::vector<Cell>{{12, 1}, {12, 0}, {13, 0}, {11, 0}}));
}

class SpecialAttackTest : public BattleTest {
protected:
    SpecialAttackTest() { Battle().special_attacks.fill(true); }

    /// Rattan armour makes every fire roll succeed.
    OfficerId AddTinder(Side side, Cell cell) {
        const OfficerId unit = AddUnit(side, cell, {.soldiers = 6000});
        AddOfficerSkill(unit, Skill::kRattanArmour);
        return unit;
    }

    const OfficerId caster = AddUnit(Side::kDefender, kWestCastle);
};

TEST_F(SpecialAttackTest, TheSerpentCrossesTheCommonObstacleButNotTheGroundPastTheFort) {
    constexpr Cell kFrom{12, 12};
    std::vector<Cell> path = ListSweepCells(kFrom, Facing::kNorth);
    SetTerrainAt(path[0], Terrain::kObstacle);
    SetTerrainAt(path[1], Terrain{9});
    SetTerrainAt(path[2], Terrain{15});
    SetTerrainAt(path[3], Terrain::kFort);
    path.erase(path.begin() + 1, path.begin() + 3);
    EXPECT_EQ(ListSweepCells(kFrom, Facing::kNorth), path);
}

TEST_F(SpecialAttackTest, AMeteorCanBeAimedAgainAndBurnsFriendsToo) {
    const OfficerId enemy = AddTinder(Side::kAttacker, {10, 7});
    const OfficerId comrade = AddTinder(Side::kDefender, {10, 6});
    player.Answer({Row{"隕石"}, kCancel, kNo, Cell{10, 20}, Cell{10, 3}, kNo, Cell{10, 8}, kYes});
    EXPECT_TRUE(SpecialAttackMenu(caster));
    EXPECT_EQ(GetUnitWounded(enemy), 800);
    EXPECT_EQ(GetUnitWounded(comrade), 800);
    EXPECT_EQ(std::count_if(kAllCells.begin(), kAllCells.end(), IsCellBurning), 25);
    EXPECT_FALSE(CanUseAnySpecialAttack(caster));
}

TEST_F(SpecialAttackTest, LightningNeedsRain) {
    const OfficerId enemy = AddUnit(Side::kAttacker, {10, 4});
    EXPECT_FALSE(CanUseSpecialAttack(SpecialAttack::kLightning, caster));
    SetWeather(Weather::kRain);
    while (!AiUseSpecialAttack(caster)) {
    }
    EXPECT_NEAR(GetUnitFightingSoldiers(enemy), 2000, 501);
    EXPECT_TRUE(IsUnitConfused(enemy));
}

TEST_F(SpecialAttackTest, TheComputerSparesALoneNeighbourButNotAGroup) {
    const OfficerId neighbour = AddTinder(Side::kAttacker, kWestCastle + kStepSouth);
    for (int attempt = 0; attempt < 10; ++attempt) EXPECT_FALSE(AiUseSpecialAttack(caster));
    const OfficerId second = AddTinder(Side::kAttacker, {10, 5});
    while (!AiUseSpecialAttack(caster)) {
    }
    EXPECT_TRUE(IsUnitCellBurning(neighbour));
    EXPECT_TRUE(IsUnitCellBurning(second));
}

}  // namespace
}  // namespace tessaral
