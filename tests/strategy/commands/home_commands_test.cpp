// Moves, duties, training, development and personnel, each from its button to its effect.
#include "core/records/items.h"
#include "core/records/ranks.h"
#include "core/rules/rosters.h"
#include "core/rules/standing.h"
#include "tests/support/strategy/command_test.h"
#include "ui/tables/table_window.h"

namespace tessaral {
namespace {

// Sets two officers in city 2, a soldier and a clerk with different duties and loyalties, so that
// a test can tell from the records which of them a command has reached.
class HomeCommands : public CommandTest {
protected:
    // Runs after each test body, while the base class and its `world` still exist, so every
    // command here is also checked for records that contradict each other.
    ~HomeCommands() override { world.ExpectConsistent(); }

    void ChooseAll() {
        ClickControl(TableWindow::kMarkAll);
        ClickOk();
    }

    // Must stay above the officers: members are initialised in the order of declaration, and both
    // are placed in `town`.
    const CityId town{2};
    const OfficerId general = world.AddOfficer(
        town, {.name = "關羽"_big5, .war = 95, .soldiers = 1000, .loyalty = 50, .duties = Duty::kMilitary});
    const OfficerId clerk = world.AddOfficer(town, {.name = "簡雍"_big5, .loyalty = 40, .duties = Duty::kDomestic});
};

TEST_F(HomeCommands, MoveKeepsItsTargetWhenAChangeIsGivenUp) {
    // Too tired to travel, he stays behind although `ChooseAll` marks everybody in the table.
    SetOfficerVigour(clerk, 10);
    ClickRow(1);
    ChooseAll();
    ClickButton("移動目標"_big5);
    // Picks a different target, which the right click gives up again; the general must still
    // arrive in city 3.
    ClickRow(0);
    RightClick();
    Look("move_panel");
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kMove));
    EXPECT_EQ(GetOfficerCity(general), CityId{3});
    EXPECT_EQ(GetOfficerCity(clerk), town);
}

TEST_F(HomeCommands, DutiesAreDealtOutInJanuaryOnly) {
    ChooseAll();
    EXPECT_TRUE(Give(CommandGroup::kDuty, 3));
    EXPECT_EQ(GetOfficerRecord(clerk).duties, Duty::kDiplomacy);
    ClickRow(0);
    ChooseAll();
    EXPECT_TRUE(Give(CommandGroup::kDuty, 0));
    EXPECT_EQ(GetOfficerRecord(clerk).duties, Duty::kMilitary);

    AdvanceMonth();
    // Refused before any window opens, so no clicks are queued, and no command is used up.
    EXPECT_FALSE(Give(CommandGroup::kDuty, 4));
    EXPECT_EQ(GetForceCommandsLeft(force), 10);
}

TEST_F(HomeCommands, TrainingAndDevelopment) {
    ClickRow(0);
    ClickRow(0);
    EXPECT_TRUE(Give(CommandGroup::kMilitary, 2));
    EXPECT_GT(GetOfficerTraining(general), 50);

    ChooseAll();
    Look("development_report");
    Acknowledge();
    EXPECT_TRUE(Give(CommandGroup::kDevelop));
    EXPECT_GT(GetCityCommerce(town), 300);
    // One command for the training and one for the development: 10 - 2.
    EXPECT_EQ(GetForceCommandsLeft(force), 8);
}

TEST_F(HomeCommands, ARewardCanBeChangedOnThePanel) {
    ClickRow(0);
    EnterNumber(100);
    // Changes the officer after the amount was typed. The 100 gold are not asked for again and now
    // go to the clerk, whose loyalty rises from 40 to 90, while the general keeps his 50.
    ClickButton("對象武將"_big5);
    ClickRow(1);
    Look("reward_panel");
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kPersonnel, 0));
    EXPECT_EQ(GetOfficerLoyalty(general), 50);
    EXPECT_EQ(GetOfficerLoyalty(clerk), 90);
}

TEST_F(HomeCommands, ATreasureIsGivenAndTakenBack) {
    // The ruler must own the treasure before he can give it away.
    GiveItem(item::kGreenDragonBlade, ruler);
    ClickMenuRow(0);
    ClickRow(1);
    ClickMenuRow(0);
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kPersonnel, 1));
    EXPECT_EQ(GetItemOwner(item::kGreenDragonBlade), general);

    ClickMenuRow(1);
    ClickRow(0);
    ClickMenuRow(0);
    Look("confiscation_panel");
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kPersonnel, 1));
    EXPECT_EQ(GetItemOwner(item::kGreenDragonBlade), ruler);
    // Lower than the 50 he began with, so losing the blade costs more loyalty than receiving it
    // had brought.
    EXPECT_EQ(GetOfficerLoyalty(general), 35);
}

TEST_F(HomeCommands, AnOfficerWhoLosesHisRankMustGetAnotherOrGiveUpSoldiers) {
    for (OfficerId officer : {general, clerk}) SetOfficerFame(officer, kMaxFame);
    SetOfficerWar(clerk, 90);
    // The clerk holds the very rank the general is about to get, with as many soldiers as that
    // rank allows. Once he loses it he is over his limit, and the surplus has to go somewhere.
    SetOfficerGeneralRank(clerk, RankId{0});
    SetOfficerSoldiers(clerk, GetRankSoldierLimit(RankId{0}));
    ClickMenuRow(1);
    ClickRow(0);
    ClickRow(0);
    Look("rank_for_displaced");
    // Leaves the clerk without a new rank. The first answer goes back to the table, and the
    // second, after another right click, confirms.
    RightClick();
    ClickButton("否"_big5);
    RightClick();
    ClickButton("可"_big5);
    Look("ranks_granted");
    RightClick();
    Give(CommandGroup::kPersonnel, 2);
    EXPECT_EQ(GetOfficerGeneralRank(general), RankId{0});
    EXPECT_EQ(GetOfficerGeneralRank(clerk), kNoRank);
    EXPECT_EQ(GetOfficerSoldiers(clerk), GetSoldierCapacity(clerk));
    // The soldiers beyond the clerk's smaller capacity are not lost but join the reserve of the
    // town.
    EXPECT_GT(GetCityReserve(town), 0);
}

TEST_F(HomeCommands, AppointmentsNeedNoCommands) {
    // With no commands left, anything that cost one would fail; governor, advisor and dismissal
    // must all still go through.
    SetForceCommandsLeft(force, 0);
    ClickMenuRow(2);
    ClickRow(0);
    ClickRow(1);
    ClickButton("可"_big5);
    Give(CommandGroup::kPersonnel, 2);
    EXPECT_EQ(GetCityGovernor(town), clerk);

    ClickMenuRow(0);
    ClickRow(1);
    ClickButton("可"_big5);
    EXPECT_TRUE(Give(CommandGroup::kPersonnel, 2));
    EXPECT_EQ(GetForceAdvisor(force), general);

    ClickMenuRow(3);
    ClickRow(1);
    Look("dismissal_panel");
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kPersonnel, 2));
    EXPECT_TRUE(IsOfficerFree(general));
    // The dismissed general was the advisor appointed above, so his post has to be emptied as
    // well.
    EXPECT_EQ(GetForceAdvisor(force), kNoOfficer);
}

TEST_F(HomeCommands, SharingOutTheReserveCostsACommandOnlyWhenConfirmed) {
    ClickRow(0);
    // Backing out leaves all ten commands, which is why the confirmed second try ends with 9.
    RightClick();
    EXPECT_FALSE(Give(CommandGroup::kPersonnel, 3));
    ClickRow(0);
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kPersonnel, 3));
    EXPECT_EQ(GetForceCommandsLeft(force), 9);
}

}  // namespace
}  // namespace tessaral
