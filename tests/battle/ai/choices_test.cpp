// The computer's single decisions: targets, cells, attacks and skills.
#include "battle/ai/attack_choice.h"
#include "battle/ai/attack_value.h"
#include "battle/ai/cell_choice.h"
#include "battle/ai/helping_skills.h"
#include "battle/ai/moves.h"
#include "battle/ai/offensive_skills.h"
#include "battle/ai/situation.h"
#include "battle/rules/damage.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

using AiChoiceTest = BattleTest;

TEST_F(AiChoiceTest, TheAnalysisFindsTheNearestTheWeakestAndTheOpenCastle) {
    const OfficerId unit = AddUnit(Side::kAttacker, {11, 10});
    const OfficerId near = AddUnit(Side::kDefender, {11, 6}, {.soldiers = 1000});
    // Has more soldiers than the other enemy but must still rank as the weakest, so the healing
    // skill has to count for more than the numbers. 1999 is just under twice 1000.
    const OfficerId healer = AddUnit(Side::kDefender, kWestCastle, {.soldiers = 1999});
    AddOfficerSkill(healer, Skill::kHeal);
    const OfficerId ruler = AddRuler(Side::kAttacker, {11, 20}, 900);

    AnalyseAiSituation(unit);
    // A reference to the shared situation, not a copy: the second analysis below shows through it
    // without another call.
    const AiSituation& now = GetAiSituation();
    EXPECT_EQ(now.nearest_enemy, near);
    EXPECT_EQ(now.weakest_enemy, healer);
    EXPECT_EQ(now.key_ally, ruler);
    // The healer stands in the west castle, which leaves the east one open.
    EXPECT_EQ(now.castle_target, kEastCastle);
    // The figures fit one point per hundred soldiers and one per unit: 50 + 9 + 2 = 61 against 10
    // + 19 + 2 = 31. The share is then 6100 / 92, which is 66 in whole numbers.
    EXPECT_EQ(now.camp_share, 61 * 100 / (61 + 31));
    EXPECT_FALSE(now.urgent);

    SetSideProvisions(Side::kAttacker, 900);
    AnalyseAiSituation(unit);
    EXPECT_TRUE(now.urgent);
}

TEST_F(AiChoiceTest, AMarchTowardAGoalThatCannotBeReachedEnds) {
    const OfficerId unit = AddUnit(Side::kAttacker, {5, 5});
    SetTerrainAt({5, 7}, Terrain::kObstacle);
    AnalyseAiSituation(unit);
    // The goal itself is an obstacle, but its neighbour can be reached. Ending next to it counts
    // as a successful move.
    EXPECT_TRUE(MoveUnitTowardCell(unit, {5, 7}));
    EXPECT_EQ(GetUnitPosition(unit), (Cell{5, 6}));

    const OfficerId other = AddUnit(Side::kAttacker, {15, 5});
    // Here the goal is open ground and its whole ring is blocked, so no neighbour can be reached
    // either and the call has to give up with false.
    for (const Facing way : kAllFacings) SetTerrainAt(Neighbour({15, 8}, way), Terrain::kObstacle);
    AnalyseAiSituation(other);
    EXPECT_FALSE(MoveUnitTowardCell(other, {15, 8}));
}

TEST_F(AiChoiceTest, AUnitStepsOutOfAFireButNotWithTheWind) {
    const OfficerId unit = AddUnit(Side::kDefender, {5, 5});
    // With the cells above and below blocked, the choice is between the columns to the left and
    // right.
    for (const Cell wall : {Cell{5, 4}, Cell{5, 6}}) SetTerrainAt(wall, Terrain::kObstacle);
    // A wind is named for where it comes from, so the expected cell lies to windward: column 4 in
    // a west wind, column 6 in a south-east wind.
    SetWind(Wind::kWest);
    EXPECT_EQ(FindBestNeighbourCell(unit), (Cell{4, 5}));
    SetWind(Wind::kSouthEast);
    EXPECT_EQ(FindBestNeighbourCell(unit), (Cell{6, 5}));
}

TEST_F(AiChoiceTest, ValuingLeavesTheFieldAsItWasAndTheAttackComesFromBehind) {
    const OfficerId target = AddUnit(Side::kDefender, {10, 10});
    const OfficerId unit = AddUnit(Side::kAttacker, {12, 11}, {.war = 80, .soldiers = 8000});
    AnalyseAiSituation(unit);
    // A full copy, taken before valuing, because the plan is worked out for a cell on which the
    // unit does not stand. Occupants, position and facing are what a trial move could leave
    // changed.
    const BattleState before = Battle();

    EXPECT_GT(EvaluateTargetAfterMove(unit, target).value, 1);
    EXPECT_EQ(Battle().occupants, before.occupants);
    EXPECT_EQ(GetUnitPosition(unit), (Cell{12, 11}));
    EXPECT_EQ(GetUnitFacing(unit), Facing::kNorth);

    EXPECT_TRUE(AttackOrMoveToAttack(unit));
    // The unit started two columns to the side at {12, 11} and ends directly below the target.
    EXPECT_EQ(GetUnitPosition(unit), (Cell{10, 11}));
    EXPECT_LT(GetUnitFightingSoldiers(target), 5000);
}

TEST_F(AiChoiceTest, AUnitThatCanBeWipedOutComesFirst) {
    const OfficerId unit = AddUnit(Side::kAttacker, {10, 10});
    AddUnit(Side::kDefender, {10, 9}, {.war = 10, .soldiers = 9000});
    const OfficerId straggler = AddUnit(Side::kDefender, {11, 10}, {.soldiers = 100});
    AnalyseAiSituation(unit);
    EXPECT_TRUE(AttackFromHere(unit));
    // The list of prisoners shows whom the unit chose: the 100 men were taken although the other
    // enemy has a war of just 10.
    EXPECT_EQ(GetSidePrisoners(Side::kAttacker), OfficerList{straggler});
}

TEST_F(AiChoiceTest, AShotThatDrawsHeavyReturnFireIsWorthLittle) {
    SetDifficulty(kDifficultyNormal);
    const OfficerId unit = AddUnit(Side::kAttacker, {10, 10});
    const OfficerId harmless = AddUnit(Side::kDefender, {10, 8});
    const OfficerId marksman = AddUnit(Side::kDefender, {12, 10});
    const OfficerId armoured = AddUnit(Side::kDefender, {8, 10});
    for (const OfficerId archer : {unit, harmless, marksman, armoured}) FormUp(archer, Formation::kWildGeese);
    AddOfficerSkill(marksman, Skill::kCounterShot);
    AddOfficerSkill(armoured, Skill::kRattanArmour);

    EXPECT_EQ(EvaluateTargetFromHere(unit, harmless).value, ExpectedArrowLoss(unit, harmless));
    // The return shot brings the value down to 1 and not to 0, so this target still ranks above
    // the armoured one, on whom arrows are worth nothing.
    EXPECT_EQ(EvaluateTargetFromHere(unit, marksman).value, 1);
    EXPECT_EQ(EvaluateTargetFromHere(unit, armoured).value, 0);

    AddOfficerSkill(unit, Skill::kFireArrows);
    const AttackPlan plan = EvaluateTargetFromHere(unit, armoured);
    EXPECT_EQ(plan.kind, AttackKind::kFireArrows);
    // Fire arrows get past the armour. The value is 625, an eighth of the 5000 soldiers that both
    // units have.
    EXPECT_EQ(plan.value, 5000 / 8);
}

TEST_F(AiChoiceTest, ATrickIsUsedOnlyWhenItBeatsAPlainAttack) {
    SetDifficulty(kDifficultyNormal);
    const OfficerId unit = AddUnit(Side::kAttacker, {10, 10}, {.intelligence = 100, .soldiers = 3000});
    const OfficerId target = AddUnit(Side::kDefender, {10, 9}, {.intelligence = 10, .soldiers = 1000});
    AddOfficerSkill(unit, Skill::kConfusion);
    SetUnitFacing(target, Facing::kSouth);
    EXPECT_FALSE(AiTryAttackSkills(unit));

    // Nothing but the target's number changes between the two calls, so the size of the target is
    // what turns the choice from the plain attack to the trick.
    SetOfficerSoldiers(target, 15000);
    EXPECT_TRUE(AiTryAttackSkills(unit));
    EXPECT_TRUE(IsUnitConfused(target));
}

TEST_F(AiChoiceTest, NobodyMakesSpeechesWithTheEnemyAtHand) {
    const OfficerId unit = AddUnit(Side::kDefender, {10, 10});
    AddOfficerSkill(unit, Skill::kInspire);
    SetOfficerMorale(unit, 30);
    // Six cells away is far enough for a speech; the enemy added below stands five columns away
    // and prevents it.
    AddUnit(Side::kAttacker, {10, 16});
    AnalyseAiSituation(unit);
    EXPECT_TRUE(AiTryRecoverySkills(unit));

    AddUnit(Side::kAttacker, {15, 10});
    AnalyseAiSituation(unit);
    // The first speech may have raised morale. It has to be still low here, or the refusal could
    // come from having no need instead of from the enemy.
    ASSERT_LT(GetOfficerMorale(unit), 50);
    EXPECT_FALSE(AiTryRecoverySkills(unit));
}

}  // namespace
}  // namespace tessaral
