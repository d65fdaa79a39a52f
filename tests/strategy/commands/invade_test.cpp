/*
 * Follows invasions from both sides. The player's own attack goes through `Give`, from the choice
 * of city and officers to a pending battle whose city, units and provisions are then read back. An
 * enemy attack goes through `AttackedIn`, which starts the enemy's turn and lets the queued
 * answers of the defender, and of a human conqueror too, play during `ExecuteInvasion`. Answers
 * must be queued before that call, and it fails the test if one is left over.
 */
#include "battle/state/sides.h"
#include "battle/state/units.h"
#include "core/rules/relations.h"
#include "core/rules/territory.h"
#include "core/rules/turn_random.h"
#include "strategy/commands/invasion_screen.h"
#include "tests/support/strategy/command_test.h"
#include "tests/support/strategy/odds.h"
#include "ui/tables/table_window.h"

namespace tessaral {
namespace {

class Invade : public CommandTest {
protected:
    OfficerId AddUnit(int city, int soldiers) { return world.AddOfficer(CityId{city}, {.soldiers = soldiers}); }

    // Places an invader with the given soldiers in city 4 and sends him against `city` with 100
    // provisions. The final check catches a question that was never asked, which the records alone
    // might not show.
    void AttackedIn(int city, int soldiers) {
        const OfficerId invader = AddUnit(4, soldiers);
        world.BeginTurnOf(enemy);
        ExecuteInvasion({enemy, CityId{city}, ArmySide::kAttacker, {invader}, 100});
        EXPECT_TRUE(input.IsScriptDone());
    }

    const ForceId enemy = world.AddForce({4, 5}, {.name = "曹操"_big5, .soldiers = 9000});
};

TEST_F(Invade, AnAbandonedChangeOfTargetLeavesThePlanAsShown) {
    for (int i = 0; i < 3; ++i) AddUnit(3, 5000);
    ClickRow(0);
    Look("invade_officers");
    ClickControl(TableWindow::kMarkAll);
    ClickOk();
    Look("invade_provisions");
    EnterNumber(3000);
    Look("invade_panel");
    ClickButton("進攻城市"_big5);
    // Chooses another city, then abandons it; the plan must stay with city 4.
    ClickRow(1);
    RightClick();
    ClickButton("箕形"_big5);
    RightClick();
    // Looks at the battle city while the panel is still open, so it catches a change that was not
    // undone at once and that confirming the panel might hide.
    input.Then([] { EXPECT_EQ(BattleCity(), CityId{4}); });
    ClickOk();
    Give(CommandGroup::kInvade);

    EXPECT_TRUE(TestStateFlag(StateFlag::kBattlePending));
    EXPECT_EQ(BattleCity(), CityId{4});
    EXPECT_EQ(GetSideUnits(Side::kAttacker).size(), 3U);
    EXPECT_EQ(GetSideProvisions(Side::kAttacker), 3000);
}

TEST_F(Invade, CancellingBeforeThePanelCostsNothing) {
    AddUnit(3, 5000);
    ClickRow(0);
    RightClick();
    Give(CommandGroup::kInvade);
    EXPECT_EQ(BattleCity(), kNoCity);
    // The right click comes before the panel, so neither a battle city nor a used command may
    // remain.
    EXPECT_EQ(GetForceCommandsLeft(force), 10);
}

TEST_F(Invade, ADefenderCannotLeaveHisEnvoyOutOfTheArmy) {
    SetAlliance(force, world.AddForce({6}), 12);
    world.GiveCity(CityId{5}, force);
    AddUnit(6, 2000);
    AddUnit(3, 5000);
    const OfficerId envoy = AddUnit(3, 1000);
    Look("invasion_news");
    Acknowledge();
    ClickButton("否"_big5);
    ClickButton("可"_big5);
    ClickRow(0);
    ClickRow(1);
    RightClick();
    ClickRow(0);
    ClickRow(1);
    ClickOk();
    RightClick();
    Look("defence_panel");
    ClickOk();
    AttackedIn(3, 4000);
    // Both officers of city 3 are in the army, with 5000 and 1000 men. The one sent as envoy still
    // counts as a unit but arrives after a delay of 10.
    EXPECT_EQ(GetSideUnits(Side::kDefender).size(), 2U);
    EXPECT_EQ(GetUnitArrivalDelay(envoy), 10);
}

TEST_F(Invade, OnePlayerBurnsTheCityAndAnotherRebuildsIt) {
    // With two human sides, the script holds the defender's answers first and the conqueror's
    // after them.
    SetForcePlayer(enemy);
    SetForceReputation(force, 100);
    const OfficerId guard = world.AddOfficer(CityId{3}, {.war = 95, .soldiers = 100});
    Acknowledge();
    ClickButton("可"_big5);
    ClickRow(1);
    ClickButton("可"_big5);
    Look("burnt_city_plea");
    ClickButton("可"_big5);
    // The conqueror's money for rebuilding: 10000 - 2000 leaves the 8000 checked at the end.
    EnterNumber(2000);
    RightClick();
    AttackedIn(3, 9000);
    EXPECT_EQ(GetOfficerCity(guard), CityId{2});
    EXPECT_EQ(GetCityCommerce(CityId{3}), 84);
    EXPECT_EQ(GetForceGold(enemy), 8000);
}

TEST_F(Invade, ThePeopleFollowABelovedRulerAndTheConquerorFindsTheCityEmpty) {
    SetForcePlayer(enemy);
    SetForceReputation(force, kMaxReputation);
    const int prestige = GetForcePrestige(force);
    // Below 500 the chance tested next would be zero percent or less, and no month could satisfy
    // it; at 500 it is (500 - 490) / 10 = 1 percent.
    ASSERT_GE(prestige, 500);
    ASSERT_TRUE(FindMonthWhen([&] { return TurnChancePercent((prestige - 490) / 10, kNoOfficer, kNoOfficer); }));
    const OfficerId guard = world.AddOfficer(CityId{3}, {.war = 95, .soldiers = 100});
    const int left = GetCityPopulation(CityId{3});
    // The sum over both cities must not change, as the people who leave city 3 settle in city 2.
    const int population = left + GetCityPopulation(CityId{2});
    Acknowledge();
    ClickButton("可"_big5);
    ClickRow(1);
    Look("people_want_to_follow");
    ClickButton("可"_big5);
    AttackedIn(3, 9000);
    EXPECT_EQ(GetOfficerCity(guard), CityId{2});
    // The share that leaves grows with prestige: at 500 it is 500 / 50 + 10 = 20 percent.
    EXPECT_EQ(GetCityPopulation(CityId{3}), left - PercentOf(left, prestige / 50 + 10));
    EXPECT_EQ(GetCityPopulation(CityId{3}) + GetCityPopulation(CityId{2}), population);
    EXPECT_EQ(GetCityDefence(CityId{3}), GetCityDefence(CityId{1})) << "not burnt";
}

// Sizes are cut, never rounded up: 45000 becomes 4 ten-thousands, and 999, with no full thousand,
// gets the unit without a figure.
TEST(ArmySize, IsRoundedDownToThousandsOrTenThousands) {
    EXPECT_EQ(ToUtf8(DescribeArmySize(999)), "千");
    EXPECT_EQ(ToUtf8(DescribeArmySize(1000)), "１千");
    EXPECT_EQ(ToUtf8(DescribeArmySize(45000)), "４萬");
    EXPECT_EQ(ToUtf8(DescribeArmySize(123456)), "１２萬");
}

}  // namespace
}  // namespace tessaral
