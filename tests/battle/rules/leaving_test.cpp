/*
 * Checks how officers leave their side in a battle and what that means for its end. They may
 * withdraw to a city, be caught on the way, be captured with a losing camp or be talked into
 * changing sides. Each departure has to clear the cell and update the side lists, because the
 * check for the battle's end relies on who is still present. The last test covers the choice of a
 * relief in a duel.
 */
#include "battle/rules/battle_end.h"
#include "battle/rules/persuasion.h"
#include "battle/rules/relief.h"
#include "battle/rules/withdrawal.h"
#include "core/records/items.h"
#include "tests/support/battle/battle_test.h"

namespace tessaral {
namespace {

using WithdrawalTest = BattleTest;

TEST_F(WithdrawalTest, OnlyTheBattleCitysOfficersHaveAChoice) {
    // A defender may go to his force's other city or to the unowned neighbour, while an attacker
    // can just return to his base.
    EXPECT_EQ(ListWithdrawalCities(AddUnit(Side::kDefender, {1, 1})), (CityList{kDefenderCapital, kUnownedNeighbour}));
    EXPECT_EQ(ListWithdrawalCities(AddUnit(Side::kAttacker, {9, 9})), CityList{kAttackerBase});
}

TEST_F(WithdrawalTest, ASurroundedUnitIsCaughtUnlessMounted) {
    const OfficerId unit = AddUnit(Side::kAttacker, {5, 5});
    // Enemies on all four sides leave no way out; the one to the north is the expected captor.
    for (const Facing way : kAllFacings) AddUnit(Side::kDefender, Neighbour({5, 5}, way));
    EXPECT_EQ(FindCaptor(unit), GetUnitAtCell({5, 4}));
    GiveItem(item::kDilu, unit);
    EXPECT_EQ(FindCaptor(unit), kNoOfficer);
}

TEST_F(WithdrawalTest, ARulersLeavingEndsTheBattleAndLeavesNoGhost) {
    SetQuietBattle(true);
    AddUnit(Side::kDefender, {1, 1});
    const OfficerId general = AddUnit(Side::kAttacker, {4, 5});
    // He stays on the field, so the end below comes from the ruler's leaving and not from an empty
    // side.
    AddUnit(Side::kAttacker, {6, 5});
    const OfficerId ruler = AddRuler(Side::kAttacker, {5, 5});
    // False means that the battle goes on: a general's retreat clears his cell and decides
    // nothing.
    EXPECT_FALSE(RetreatUnitToCity(general, kAttackerBase));
    EXPECT_FALSE(IsCellOccupied({4, 5}));
    EXPECT_TRUE(RetreatUnitToCity(ruler, GetOfficerCity(ruler)));
    EXPECT_EQ(GetWinningCamp(), Camp::kDefenders);
    EXPECT_EQ(GetEndReason(), BattleEndReason::kWithdrew);
}

TEST_F(WithdrawalTest, LosersWithNowhereToGoAreAllCaptured) {
    // Both cities that the defenders could withdraw to are taken away, so capture is all that
    // remains.
    world.GiveCity(kDefenderCapital, attacker);
    world.GiveCity(kUnownedNeighbour, attacker);
    const OfficerId unit = AddUnit(Side::kDefender, {1, 1});
    // He has no unit, but shares the fate of the losing camp all the same.
    const OfficerId waiting = world.AddOfficer(kBattleCity);
    const OfficerId victor = AddUnit(Side::kAttacker, {9, 9});
    WithdrawLosingCamp(Camp::kDefenders);
    EXPECT_EQ(GetSidePrisoners(Side::kAttacker), (OfficerList{unit, waiting}));
    // Prisoners taken through a withdrawal bring the victor no fame.
    EXPECT_EQ(GetOfficerFame(victor), 0);
}

TEST_F(WithdrawalTest, TheAttackersCannotWaitForThoseWhoStillMarch) {
    // Neither side's marching unit is on the field. The defenders can go on without anyone there,
    // but the attackers lose as soon as their vanguard leaves, although a unit of theirs is still
    // due.
    SetUnitArrivalDelay(AddUnit(Side::kDefender, kNoCell), 3);
    SetUnitArrivalDelay(AddUnit(Side::kAttacker, kNoCell), 3);
    const OfficerId vanguard = AddUnit(Side::kAttacker, {9, 9});
    EXPECT_FALSE(CheckBattleEnd());
    LeaveFieldToCity(vanguard, kAttackerBase);
    EXPECT_TRUE(CheckBattleEnd());
    EXPECT_EQ(GetWinningCamp(), Camp::kDefenders);
    ShowBattleResult();
    EXPECT_EQ(player.lines.back(), "O2軍全軍覆沒。");
}

using PersuasionTest = BattleTest;

TEST_F(PersuasionTest, ChanceWeighsAppealAgainstFaith) {
    const OfficerId talker = AddUnit(Side::kAttacker, {9, 9}, {.politics = 90, .charm = 90});
    const OfficerId target = AddUnit(Side::kDefender, {1, 1}, {.loyalty = 40});
    // The appeal of 90 less a faith of 48 and a further 25 leaves a chance of 17.
    EXPECT_EQ(PersuasionChance(talker, target), 90 - (40 + 24 - 16) - 25);
    SetOfficerClan(target, 3);
    // Sharing a clan with his ruler puts the target beyond persuasion, whatever the sum above
    // gives.
    SetOfficerClan(GetForceRuler(defender), 3);
    EXPECT_EQ(PersuasionChance(talker, target), 0);
}

TEST_F(PersuasionTest, AnAgentComesOverWithHisUnitAndTheCastleUnderIt) {
    const OfficerId talker = AddUnit(Side::kAttacker, {9, 9});
    // Keeps the defenders on the field and in a castle after the agent has gone, so the battle
    // does not end here.
    AddUnit(Side::kDefender, kEastCastle);
    // A loyalty of 100 would speak against persuasion; he comes over because he is a planted agent
    // of the attackers.
    const OfficerId agent = AddUnit(Side::kDefender, kWestCastle, {.soldiers = 5000, .loyalty = 100});
    SetUnitWounded(agent, 700);
    SetPlantedAgent(agent);
    SetOfficerHoldingForce(agent, attacker);
    MakePlayer(Side::kAttacker);
    PersuadeOfficer(talker, agent);
    EXPECT_EQ(GetSideUnits(Side::kAttacker), (OfficerList{talker, agent}));
    EXPECT_TRUE(IsPlayerUnit(agent));
    // The wounded must survive the change of sides along with the unit.
    EXPECT_EQ(GetUnitWounded(agent), 700);
    EXPECT_FALSE(IsUntakenCastleAt(kWestCastle));
}

using ReliefTest = BattleTest;

TEST_F(ReliefTest, TheDuellistIsNotHisOwnRelief) {
    const OfficerId challenger = AddUnit(Side::kAttacker, {5, 6});
    const OfficerId duellist = AddUnit(Side::kDefender, {5, 5}, {.war = 99});
    // The better fighter, but one cell too far away, so at first there is no relief, even though
    // the duellist himself has a war of 99.
    AddUnit(Side::kDefender, {5, 1}, {.war = 95});
    EXPECT_EQ(PickStrongestOpponent(challenger, duellist), kNoOfficer);
    // One cell nearer than the stronger unit, he is within reach and is chosen despite his war of
    // 60.
    const OfficerId comrade = AddUnit(Side::kDefender, {5, 2}, {.war = 60});
    EXPECT_EQ(PickStrongestOpponent(challenger, duellist), comrade);
}

}  // namespace
}  // namespace tessaral
