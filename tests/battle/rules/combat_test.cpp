/*
 * Checks what attacks do to two equal units, from the loss formula up to complete attacks. The
 * first tests call the loss functions with fixed amounts, which lets a single modifier be read off
 * the result. The later ones carry out normal, charging, arrow and combined attacks and look at
 * losses, positions, prisoners and spent actions. Rows grow toward the south, so the striker at
 * {5, 6} stands south of his target at {5, 5}.
 */
#include "battle/rules/attacks.h"
#include "battle/rules/damage.h"
#include "battle/rules/facing.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

/// Two equal units face to face on the plain.
class CombatTest : public BattleTest {
protected:
    // Turned toward the striker, the target gives neither side an advantage from facing; tests
    // that want one turn it again.
    CombatTest() { SetUnitFacing(target, Facing::kSouth); }

    const OfficerId striker = AddUnit(Side::kAttacker, {5, 6});
    const OfficerId target = AddUnit(Side::kDefender, {5, 5});
};

// Equal powers halve the target's mass of 5000 / 8 + 100, and equal numbers add 500; each part is raised by 1.
constexpr int kEvenLoss = 725 / 2 + 1 + 500 + 1;

TEST_F(CombatTest, FacingsChangeTheBlowAndTheAnswer) {
    // Read against a base of 600: a blow from the front stays at 600, one in the flank rises to
    // 800 and one in the back to 900, while the answer falls to 400 and 300. The square formation
    // cancels the penalty for a turned back.
    const struct {
        Facing facing;
        Formation formation;
        int blow;
        int answer;
    } cases[] = {
        {Facing::kSouth, Formation::kBasket, 600, 600},
        {Facing::kNorth, Formation::kBasket, 900, 300},
        {Facing::kEast, Formation::kBasket, 800, 400},
        {Facing::kNorth, Formation::kSquare, 600, 600},
    };
    // In whole numbers 725 / 2 is 362, so the sum is 362 + 1 + 500 + 1 = 864.
    EXPECT_EQ(ExpectedUnitLoss(striker, target, kMeleeBlow), kEvenLoss);
    for (const auto& c : cases) {
        SetUnitFacing(target, c.facing);
        FormUp(target, c.formation);
        EXPECT_EQ(ApplyLossModifiers(striker, target, 600, kMeleeBlow), c.blow);
        // The roles are swapped to measure the answer with the same facings.
        EXPECT_EQ(ApplyLossModifiers(target, striker, 600, kMeleeBlow), c.answer);
    }
}

TEST_F(CombatTest, NeighboursGroundAndRangeCountExceptInAQuickBattle) {
    AddUnit(Side::kAttacker, {4, 5});
    // The friend beside the target adds 40 percent. Three other attackers then raise 840 by half
    // to 1260, or halve it to 420 when the loss is an answer.
    EXPECT_EQ(ApplyLossModifiers(striker, target, 600, kMeleeBlow), 840);
    EXPECT_EQ(ApplyLossModifiers(striker, target, 600, {.other_attackers = 3}), 1260);
    EXPECT_EQ(ApplyLossModifiers(striker, target, 600, {.other_attackers = 3, .is_answer = true}), 420);
    SetUnitPosition(striker, {5, 9});
    SetTerrainAt({5, 5}, Terrain::kMountain);
    EXPECT_EQ(ApplyLossModifiers(striker, target, 640, kArrowShot), 340);
    SetQuietBattle(true);
    // The same shot doubles from 340 because neighbours, ground and range no longer count. What
    // remains is 85 percent of the 800 that a blow would do.
    EXPECT_EQ(ApplyLossModifiers(striker, target, 640, kArrowShot), 680);
    EXPECT_EQ(ApplyLossModifiers(striker, target, 640, kMeleeBlow), 800);
}

TEST_F(CombatTest, MostOfTheFallenAreOnlyWounded) {
    ApplyLossWithWounded(target, 1000);  // The basket formation shelters them: 80 percent, and 5 for the morale.
    // 85 percent of 1000 are wounded and 150 die. The wounded still belong to the officer, so his
    // soldiers fall just to 4850.
    EXPECT_EQ(GetUnitWounded(target), 850);
    EXPECT_EQ(GetOfficerSoldiers(target), 4850);
}

TEST_F(CombatTest, TheOpenAttacksDependOnFormationSkillsAndMoving) {
    using enum AttackKind;
    FormUp(striker, Formation::kCraneWing);
    AddOfficerSkill(striker, Skill::kFireArrows);
    EXPECT_EQ(ListAvailableAttackKinds(striker, target), (AttackKinds{kNormal, kArrows, kFireArrows, kDuel}));
    AddUnit(Side::kAttacker, {4, 5});
    // Rain rules out the fire arrows, while the friend beside the target opens the combined
    // attack.
    SetWeather(Weather::kRain);
    EXPECT_EQ(ListAvailableAttackKinds(striker, target), (AttackKinds{kNormal, kArrows, kCombined, kDuel}));
    // The cell is the striker's own, but this list is for an attack after a move, which shuts out
    // arrows and the combined attack.
    EXPECT_EQ(ListAttackKinds(striker, target, {5, 6}), (AttackKinds{kNormal, kDuel}));
    AddOfficerSkill(striker, Skill::kMountedArchery);
    // Mounted archery allows arrows after a move; from two cells away the blow and the duel are
    // out of reach.
    EXPECT_EQ(ListAttackKinds(striker, target, {5, 7}), (AttackKinds{kArrows}));
}

TEST_F(CombatTest, ADefeatedUnitBecomesAPrisoner) {
    SetOfficerSoldiers(target, 10);
    SetOfficerFame(target, 3000);
    MakeNormalAttack(striker, target);
    EXPECT_EQ(GetSidePrisoners(Side::kAttacker), OfficerList{target});
    EXPECT_FALSE(IsCellOccupied({5, 5}));
    EXPECT_EQ(GetOfficerFame(striker), 350);
    // A target that is wiped out gives no answer, so the striker keeps his full strength.
    EXPECT_EQ(GetUnitFightingSoldiers(striker), 5000);
}

TEST_F(CombatTest, AChargeEndsBehindItsTargetOrOnItsCell) {
    FormUp(striker, Formation::kFishScale);
    // Both are large enough to survive the first charge, so it has to end in a breakthrough to the
    // far side of the target.
    SetOfficerSoldiers(striker, 20000);
    SetOfficerSoldiers(target, 20000);
    SetOfficerWar(striker, 100);
    SetOfficerValour(striker, 7);
    MakeCharge(striker, target);
    EXPECT_EQ(GetUnitAtCell({5, 4}), striker);
    EXPECT_FALSE(IsCellOccupied({5, 6}));

    // On a fort there is no breaking through, so the striker can reach {5, 5} just by destroying
    // the unit on it. That is why the target is cut down to one fighting soldier.
    SetTerrainAt({5, 5}, Terrain::kFort);
    EXPECT_FALSE(FindBreakthroughCell(striker, target));
    TakeSoldierLoss(target, GetUnitFightingSoldiers(target) - 1);
    MakeCharge(striker, target);
    EXPECT_EQ(GetUnitAtCell({5, 5}), striker);
}

TEST_F(CombatTest, RattanStopsArrowsButBurns) {
    AddOfficerSkill(target, Skill::kRattanArmour);
    MakeArrowAttack(striker, target);
    EXPECT_EQ(GetUnitFightingSoldiers(target), 5000);
    // Added after the plain arrows, so the striker's losses come from the answer to his fire
    // arrows.
    AddOfficerSkill(target, Skill::kCounterShot);
    MakeFireArrowAttack(striker, target);
    // 5000 / 15 is 333 in whole numbers, and twice that is 666.
    EXPECT_EQ(GetUnitWounded(target), 2 * (5000 / 15));
    EXPECT_TRUE(IsUnitCellBurning(target));
    EXPECT_LT(GetUnitFightingSoldiers(striker), 5000);
}

TEST_F(CombatTest, ACombinedAttackSpendsEveryReadyNeighbour) {
    const OfficerId joiner = AddUnit(Side::kAttackerPartner, {4, 5});
    const OfficerId confused = AddUnit(Side::kAttacker, {6, 5});
    SetUnitConfused(confused);
    EXPECT_TRUE(MakeCombinedAttack(striker, target));
    EXPECT_TRUE(HasUnitActed(joiner));
    EXPECT_EQ(GetOfficerExperience(joiner), 100);
    EXPECT_EQ(GetUnitFightingSoldiers(confused), 5000);
    // The joiner has acted and the other neighbour is confused, so nobody is left to join a second
    // time.
    EXPECT_FALSE(MakeCombinedAttack(striker, target));
}

TEST_F(CombatTest, TheComputerFacesTheGreatestThreat) {
    // Three times as strong as the striker in the south, so the target should turn west.
    AddUnit(Side::kAttacker, {4, 5}, {.soldiers = 15000});
    ChooseBestFacing(target);
    EXPECT_EQ(GetUnitFacing(target), Facing::kWest);
}

}  // namespace
}  // namespace tessaral
