/*
 * Checks how a computer-ruled force weighs its situation and spends its turn on attacks,
 * alliances, weapons, titles and trade. A test arranges a small world and takes a StrategicScratch
 * from Evaluate, a snapshot that later changes to the world do not update. The scratch goes to a
 * single step of the phase or, through Run, to the whole phase, and the outcome is read from the
 * scratch and the world's records.
 */
#include "strategy/computer/war_phase.h"

#include "battle/state/sides.h"
#include "core/records/invasion.h"
#include "core/rules/relations.h"
#include "core/rules/standing.h"
#include "core/rules/strength.h"
#include "core/rules/territory.h"
#include "core/world/cast.h"
#include "framework/text/big5.h"
#include "strategy/computer/appointments.h"
#include "strategy/computer/attack.h"
#include "strategy/computer/diplomacy.h"
#include "strategy/computer/stewardship.h"
#include "tests/support/core/test_world.h"
#include "tests/support/ui/map_screen_test.h"

namespace tessaral {
namespace {

/// The computer's `force` holds cities 1 and 2. City 2 borders 3 and 5, which also border each other.
class WarPhase : public MapScreenTest {
protected:
    WarPhase() {
        world.AddForce({2, 1}, {.name = "袁紹"_big5});
        world.BeginTurnOf(force);
        // Month 12 lies beyond the opening months in which expansion is barred; the test of that
        // limit lowers the counter itself.
        Game().state.month_counter = 12;
        SetComputerAttackThreshold(kHighestAttackThreshold);
    }

    OfficerList AddWarriors(CityId city, int count) {
        OfficerList warriors;
        while (std::ssize(warriors) < count) {
            warriors.push_back(world.AddOfficer(city, {.war = 90, .soldiers = 5000, .duties = Duty::kMilitary}));
        }
        return warriors;
    }

    StrategicScratch Evaluate() const { return EvaluateStrategicSituation(force); }
    // The phase writes its decisions into the scratch, so the copy returned shows the target, the
    // source and whether the attack was put off.
    StrategicScratch Run() const {
        StrategicScratch scratch = Evaluate();
        RunComputerWarPhase(scratch);
        return scratch;
    }

    TestWorld world;
    const CityId rear{1}, front{2}, east{3}, south{5};
};

TEST_F(WarPhase, WeighsTheStrongestNeighbourAgainstAllHisOwnCities) {
    const ForceId weak = world.AddForce({3});
    const ForceId strong = world.AddForce({5});
    AddWarriors(rear, 2);
    AddWarriors(south, 10);

    const StrategicScratch scratch = Evaluate();
    // The stronger neighbour alone counts, not the sum of both, and his strength is scaled by the
    // march from city 5 to city 2.
    EXPECT_EQ(scratch.Of(front).opposing, ScaleByRouteSteps(scratch.StrengthOf(strong), south, front));
    EXPECT_GT(scratch.Of(front).own_side, scratch.Of(front).strength / 2);
    EXPECT_LT(scratch.Of(front).balance, 0);
    EXPECT_EQ(scratch.Of(rear).opposing, 0);
    EXPECT_EQ(scratch.Of(rear).own_side, scratch.Of(rear).strength);
    EXPECT_EQ(scratch.Of(rear).free_capacity, 0);

    // An ally is no longer a threat, so the weaker force in city 3 becomes the strongest opponent.
    // The old scratch can still supply its strength, which the alliance does not alter.
    SetAlliance(force, strong, 12);
    EXPECT_EQ(Evaluate().Of(front).opposing, ScaleByRouteSteps(scratch.StrengthOf(weak), east, front));

    // On hard difficulty a player's strength is raised by two fifths, so 1000 would be weighed as
    // 1400.
    SetForcePlayer(strong);
    SetDifficulty(kDifficultyHard);
    EXPECT_EQ(Evaluate().StrengthOf(strong), scratch.StrengthOf(strong) * 14 / 10);
}

TEST_F(WarPhase, TheRichestForceKeepsTheLargestReserves) {
    EXPECT_EQ(GoldReserve(force), 1500);
    // 4936 + 6886 is 11822, and 70 percent of that is 8275 once the fraction is dropped.
    EXPECT_EQ(ProvisionsReserve(force), (1234 * 4 + 6886) * 70 / 100);

    SetDifficulty(kDifficultyHard);
    SetOfficerCharm(GetForceRuler(force), 100);
    SetCityReserve(front, kMaxCityReserve);
    EXPECT_EQ(GoldReserve(force), 65000);
    EXPECT_EQ(ProvisionsReserve(force), 65000);
}

TEST_F(WarPhase, ScoresATargetByOddsGrudgeAndTemper) {
    const ForceId other = world.AddForce({3});
    // (2 x 40 hostility + 5 x 8 ambition) x (4 valour + 3 rashness + 28) / 42 + 500
    EXPECT_EQ(ScoreAttackTarget(force, east, 999, 2000), 2 * 600);
    SetForceMainEnemy(force, other);
    EXPECT_EQ(ScoreAttackTarget(force, east, 999, 2000), 2 * 900);
    // A target without strength must not cause a division by zero, and the score has to stay
    // bounded: 9,000,000 x 900 is 8.1 billion, more than a 32-bit int holds.
    EXPECT_EQ(ScoreAttackTarget(force, east, 0, 9'000'000), 50000);
}

TEST_F(WarPhase, ExpandsOnlyAfterTheFirstMonthsAndWithOfficersToSpare) {
    // Eight warriors are one too few and the ninth tips the decision, so these counts sit right on
    // the limit.
    AddWarriors(front, 8);
    EXPECT_FALSE(MayAttackFrom(Evaluate(), kNoCity));
    AddWarriors(front, 1);
    EXPECT_TRUE(MayAttackFrom(Evaluate(), kNoCity));

    Game().state.month_counter = 5;
    EXPECT_FALSE(MayAttackFrom(Evaluate(), kNoCity));
    SetDifficulty(kDifficultyNormal);
    EXPECT_TRUE(MayAttackFrom(Evaluate(), kNoCity));
}

TEST_F(WarPhase, AttacksTheWeakerNeighbourWithHisTenBest) {
    // The force in city 3 starts with 1000 soldiers, while city 5 receives three warriors with
    // 5000 each, which makes city 3 the easier prey.
    world.AddForce({3}, {.soldiers = 1000});
    world.AddForce({5});
    AddWarriors(south, 3);
    AddWarriors(front, 12);
    SetComputerAttackThreshold(1000);

    Run();
    EXPECT_TRUE(TestStateFlag(StateFlag::kBattlePending));
    EXPECT_EQ(BattleCity(), east);
    EXPECT_EQ(GetSideUnits(Side::kAttacker).size(), 10);
    EXPECT_EQ(ComputerAttackThreshold(), 2000);
}

TEST_F(WarPhase, RestsAndFeastsATiredArmyInsteadOfAttacking) {
    world.AddForce({3});
    AddWarriors(east, 2);
    const OfficerList army = AddWarriors(front, 10);
    // The loop starts at 1 so that army.front() keeps his vigour while the nine others are worn
    // out.
    for (int index = 1; index < 10; ++index) SetOfficerVigour(army[index], 5);

    const StrategicScratch scratch = Run();
    EXPECT_FALSE(TestStateFlag(StateFlag::kBattlePending));
    EXPECT_TRUE(scratch.attack_postponed);
    EXPECT_EQ(scratch.target, east);
    EXPECT_EQ(scratch.source, front);
    EXPECT_TRUE(HasOfficerActed(army.front()));
    // The feast costs 100 gold for each of the nine tired officers, which leaves 9100.
    EXPECT_EQ(GetForceGold(force), 10000 - 9 * 100);
    EXPECT_EQ(ComputerAttackThreshold(), kHighestAttackThreshold - 60);
}

TEST_F(WarPhase, InDangerAlliesWithANeighbourWhoSharesIt) {
    const ForceId neighbour = world.AddForce({3});
    const ForceId giant = world.AddForce({5});
    AddWarriors(south, 12);
    SetForceHostility(force, neighbour, 100);
    // The first run wins no alliance but lowers the hostility from 100 to 97. The second starts
    // from that state and succeeds, so both must act on the same world.
    Run();
    EXPECT_FALSE(AreForcesAllied(force, neighbour));
    EXPECT_EQ(GetForceHostility(force, neighbour), 97);

    Run();
    EXPECT_EQ(GetAllianceMonths(force, neighbour), 60);
    EXPECT_FALSE(AreForcesAllied(force, giant));
}

TEST_F(WarPhase, AsksAnAllyToJoinAnAttackUnlessHeIsTheVictimsAllyToo) {
    const ForceId ally = world.AddForce({3});
    const ForceId victim = world.AddForce({5});
    AddWarriors(east, 3);
    world.AddOfficer(front, {.politics = 100});
    SetAlliance(force, ally, 12);
    // An ally who is also bound to the victim cannot be won. Setting that alliance to 0 months
    // below ends it and turns the answer.
    SetAlliance(ally, victim, 12);
    EXPECT_FALSE(ProposeComputerJointOperation(Evaluate(), south));

    SetAlliance(ally, victim, 0);
    EXPECT_TRUE(ProposeComputerJointOperation(Evaluate(), south));
    EXPECT_EQ(GetJointOpPartner(force), ally);
    EXPECT_EQ(GetJointOpTarget(force), south);
    EXPECT_FALSE(ProposeComputerJointOperation(Evaluate(), south)) << "one at a time";
}

TEST_F(WarPhase, AsksAnAllyWhoHasNoSoldiersYet) {
    const ForceId ally = world.AddForce({3});
    world.AddForce({5});
    world.AddOfficer(front, {.politics = 100});
    SetAlliance(force, ally, 12);
    // The zero is asserted because the case would prove nothing if a new force started out with
    // soldiers.
    ASSERT_EQ(GetForceTotalSoldiers(ally), 0);
    EXPECT_TRUE(ProposeComputerJointOperation(Evaluate(), south));
    EXPECT_EQ(GetJointOpPartner(force), ally);
}

TEST_F(WarPhase, OffersAPlayerProvisionsAloneWhenGoldIsShort) {
    const ForceId player = world.AddForce({3}, {.name = "劉備"_big5});
    SetForcePlayer(player);
    world.AddOfficer(front, {.politics = 100});
    SetForceHostility(player, force, 20);
    SetForceGold(force, 0);

    // The clicks are supplied before the call, because the proposal puts its question to the
    // player on screen and needs his answer before it returns.
    ClickButton("確認"_big5);
    ClickMenuRow(0);
    ASSERT_TRUE(ProposeComputerAlliance(Evaluate(), player, 6));
    EXPECT_GT(GetForceProvisions(player), 50000);
    EXPECT_EQ(GetForceGold(player), 10000);
}

TEST_F(WarPhase, RichFriendsDevelopTheBestWeaponThatTheyCanAfford) {
    const ForceId partner = world.AddForce({20});
    SetDifficulty(kDifficultyHard);
    SetForceHostility(force, partner, 25);
    SetForceHostility(partner, force, 25);
    SetForceGold(force, 100000);
    SetForceGold(partner, 70000);
    world.AddOfficer(front);

    // No alliance is set up beforehand, so the 17 months found afterwards were agreed during this
    // call, along with the weapon.
    RunComputerWeaponDevelopment(Evaluate());
    EXPECT_EQ(GetAllianceMonths(force, partner), 17);
    EXPECT_EQ(GetForceDevWeapon(force), Weapon::kArmour);
}

TEST_F(WarPhase, TheWisestVassalAdvisesAndAStrategistTriplesTheCommands) {
    // No vassal has been added yet, and the ruler does not become his own adviser.
    AppointComputerAdviser(force);
    EXPECT_EQ(GetForceAdvisor(force), kNoOfficer);
    world.ExpectConsistent();

    const OfficerId sage = world.AddOfficer(rear, {.intelligence = 99, .portrait = cast::kSimaYi});
    world.AddOfficer(rear);
    AppointComputerAdviser(force);
    EXPECT_EQ(GetForceAdvisor(force), sage);
    EXPECT_EQ(GetOfficerCity(sage), front);

    SetDifficulty(kDifficultyHard);
    Run();
    EXPECT_EQ(GetForceCommandsLeft(force), 30);
}

TEST_F(WarPhase, InJanuaryTheMoreDeservingTakesARankAndItsSoldiers) {
    // The holder must receive rank 0 before the hero exists, otherwise nobody would be displaced.
    const OfficerId holder = world.AddOfficer(front, {.war = 40, .soldiers = 9000, .fame = kMaxFame});
    GrantComputerTitles(force);
    ASSERT_EQ(GetOfficerGeneralRank(holder), RankId{0});

    const OfficerId hero = world.AddOfficer(front, {.war = 99, .fame = kMaxFame});
    GrantComputerTitles(force);
    EXPECT_EQ(GetOfficerGeneralRank(hero), RankId{0});
    EXPECT_EQ(GetOfficerGeneralRank(holder), RankId{1});
    EXPECT_GT(GetOfficerSoldiers(hero), 0);
    // No soldiers are created or lost: the hero's share comes out of the holder's 9000.
    EXPECT_EQ(GetOfficerSoldiers(hero) + GetOfficerSoldiers(holder), 9000);
}

TEST_F(WarPhase, TradesProvisionsToHisReserveButNeverForNothing) {
    GetCityProfile(front).market = true;
    world.AddOfficer(front);
    StrategicScratch scratch = Evaluate();
    SellComputerProvisions(scratch);
    EXPECT_EQ(GetForceProvisions(force), scratch.provisions_reserve);

    SetForceProvisions(force, 0);
    SetForceGold(force, 0);
    // The count of 9 comes from the sale above, so an attempt to buy without gold costs no
    // command.
    BuyComputerProvisions(scratch);
    EXPECT_EQ(GetForceCommandsLeft(force), 9);

    SetForceGold(force, 10000);
    BuyComputerProvisions(scratch);
    EXPECT_EQ(GetForceProvisions(force), scratch.provisions_reserve);
}

}  // namespace
}  // namespace tessaral
