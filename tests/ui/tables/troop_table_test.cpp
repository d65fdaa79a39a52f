/*
 * Plays the table that moves soldiers between officers and the city's reserve, and checks the
 * numbers, the quality of the men and the ways of leaving it. The steps are queued first and run
 * inside RunTroopTable. The officer with the higher war stands in row 0, although he is passed
 * second.
 */
#include "ui/tables/troop_table.h"

#include "core/rules/standing.h"
#include "tests/ui/tables/table_test.h"

namespace tessaral {
namespace {

class TroopTable : public TableTest {
protected:
    void ReturnAll() { ClickInWindow({150, 44}); }
    void FillUp() { ClickInWindow({150, 68}); }

    const OfficerId weak = world.AddOfficer(capital, {.war = 10});
    const OfficerId strong = world.AddOfficer(capital, {.war = 90, .soldiers = 3000});
};

TEST_F(TroopTable, ANumberMovesSoldiersAndEndsCancelling) {
    AddCityReserveWithQuality(capital, 10, 90, 1000);
    ClickRow(0);
    EnterNumber(2000);
    input.Then([this] { EXPECT_EQ(GetCityReserve(capital), 2000); });
    // Once soldiers have moved, neither of these two closes the table. OK asks for confirmation,
    // and a no returns to the table.
    RightClick();
    ClickControl(kCancelButtonId);
    ClickOk();
    ClickButton("否"_big5);
    ClickOk();
    ClickButton("可"_big5);
    EXPECT_TRUE(RunTroopTable(capital, true, {weak, strong}));
    EXPECT_TRUE(input.IsScriptDone());
    EXPECT_EQ(GetOfficerSoldiers(strong), 2000);
    // The 1000 men given back count as 50 in both: (1000 * 10 + 1000 * 50) / 2000 is 30, and for
    // morale (90 + 50) / 2 is 70.
    EXPECT_EQ(GetCityReserveTraining(capital), 30);
    EXPECT_EQ(GetCityReserveMorale(capital), 70);
}

TEST_F(TroopTable, FillsUpInTheTablesOrderUntilTheReserveIsEmpty) {
    const int capacity = GetSoldierCapacity(strong);
    AddCityReserveWithQuality(capital, 50, 50, capacity - 2000);
    RightClick();
    ReturnAll();
    // The reserve held capacity - 2000 and gained 3000. Filling up gives the first row its full
    // capacity, which leaves 1000 for the second.
    input.Then([&] { EXPECT_EQ(GetCityReserve(capital), capacity + 1000); });
    FillUp();
    ClickOk();
    EXPECT_TRUE(RunTroopTable(capital, false, {weak, strong}));
    EXPECT_EQ(GetOfficerSoldiers(strong), capacity);
    EXPECT_EQ(GetOfficerSoldiers(weak), 1000);
    EXPECT_EQ(GetOfficerTraining(weak), 50);
    EXPECT_EQ(GetCityReserveTraining(capital), 0);
}

TEST_F(TroopTable, CanBeCancelledWhileNothingHasMoved) {
    ClickRow(1);  // He has no soldiers, and there are none to give him.
    FillUp();
    ClickRow(0);
    // The first right click only closes the number entry opened by the row; the second leaves the
    // table.
    RightClick();
    RightClick();
    EXPECT_FALSE(RunTroopTable(capital, true, {weak, strong}));
    EXPECT_TRUE(input.IsScriptDone());
    EXPECT_EQ(GetOfficerSoldiers(strong), 3000);
}

}  // namespace
}  // namespace tessaral
