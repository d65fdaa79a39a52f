/*
 * Checks how an invasion that ends in a battle is settled. Invade builds a small war over one city
 * and runs ExecuteInvasion, which leaves the battle pending; the tests then call
 * FightPendingBattle and look at the records. The number of defenders picks the case: with 1000
 * the attackers have already won before any fighting, with 5000 there is no winner yet.
 */
#include "strategy/turns/pending_battle.h"

#include "battle/state/battle_state.h"
#include "core/records/invasion.h"
#include "core/rules/queries.h"
#include "strategy/rules/invasion.h"
#include "tests/support/core/test_world.h"
#include "tests/support/headless_test.h"

namespace tessaral {
namespace {

class PendingBattle : public HeadlessTest {
protected:
    /// Gives the one invader, who leads 10,000 soldiers.
    OfficerId Invade(int defenders) {
        world.AddOfficer(target, {.soldiers = defenders});
        const OfficerId invader = world.AddOfficer(CityId{3}, {.soldiers = 10000});
        world.BeginTurnOf(attacker);
        InvasionPresenter unseen;
        ExecuteInvasion({attacker, target, ArmySide::kAttacker, {invader}, 1000}, unseen);
        return invader;
    }

    // Must stay the first member: the two forces below are added to it while the fixture is being
    // constructed.
    TestWorld world;
    const CityId target{4};
    const ForceId attacker = world.AddForce({1, 2, 3});
    const ForceId defender = world.AddForce({11, 4});
};

TEST_F(PendingBattle, AnAbandonedCityIsSettledWithoutABattle) {
    const OfficerId army = Invade(1000);
    // Guards the premise of the test: the winner is known before the battle is fought.
    ASSERT_EQ(GetWinningCamp(), Camp::kAttackers);
    // Counted after the invasion, so the one battle added below comes from the settling alone.
    const int fought = CountBattlesFought();
    FightPendingBattle(BattleShowing::kQuick);

    EXPECT_FALSE(TestStateFlag(StateFlag::kBattlePending));
    EXPECT_EQ(CountBattlesFought(), fought + 1);
    EXPECT_EQ(GetCityOwner(target), attacker);
    EXPECT_EQ(GetOfficerCity(army), target);
    EXPECT_EQ(GetOfficerBattleUnit(army), kNoBattleUnit);
    world.ExpectConsistent();
}

TEST_F(PendingBattle, AnUnseenBattleIsFoughtAndSettled) {
    const OfficerId army = Invade(5000);
    ASSERT_EQ(GetWinningCamp(), std::nullopt);
    FightPendingBattle(BattleShowing::kQuick);

    EXPECT_FALSE(TestStateFlag(StateFlag::kBattlePending));
    // Either camp may win; what matters is that the fight has come to a decision.
    EXPECT_NE(GetWinningCamp(), std::nullopt);
    EXPECT_EQ(GetOfficerBattleUnit(army), kNoBattleUnit);
    world.ExpectConsistent();
}

}  // namespace
}  // namespace tessaral
