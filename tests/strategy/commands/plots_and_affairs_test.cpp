/*
 * Covers plots against another force, and the city affairs: agents, training, trade and
 * inspections. The script is queued first and `Give` plays it, except for the inspection events,
 * which are called directly so that each can be chosen. Where success depends on chance,
 * `FindMonthWhen` first looks for a month in which the rule under test succeeds, and the command
 * then runs in that month. Several commands in one test share a single officer, so `Rest` must
 * make him fit again between them.
 */
#include "strategy/commands/inspection_events.h"
#include "strategy/rules/agents.h"
#include "strategy/rules/plots.h"
#include "tests/support/strategy/command_test.h"
#include "tests/support/strategy/odds.h"

namespace tessaral {
namespace {

class CovertCommand : public CommandTest {
protected:
    // Passed to `Give` as the number of the menu item, so the order must match the menu.
    enum Plot { kDefector, kGovernor, kRiot, kSabotage, kRumours };
    enum Affair { kAgent, kTraining, kTrade, kInspect };

    // Takes the ruler out of the lists, which leaves `officer` as the one to be picked in the
    // capital.
    CovertCommand() { SetOfficerActed(ruler); }

    // Undoes both things that keep an officer from a second command in the same month: the mark
    // that he has acted and the vigour he has spent.
    void Rest() {
        ClearOfficerActed(officer);
        SetOfficerVigour(officer, kMaxVigour);
    }

    const CityId target{4};
    const ForceId foes = world.AddForce({7, 4}, {.name = "曹操"_big5});
    const OfficerId governor = world.AddOfficer(target, {.name = "夏侯德"_big5, .loyalty = 50});
    const OfficerId officer = world.AddOfficer(capital, {.name = "簡雍"_big5, .intelligence = 90, .loyalty = 100});
};

TEST_F(CovertCommand, EveryPlotRunsToItsReport) {
    SetCityLoyalty(target, 30);
    // The defector plot is left out, as it needs a target officer and a lucky month and has its
    // own test.
    for (Plot plot : {kGovernor, kRiot, kSabotage, kRumours}) {
        Rest();
        ClickRow(0);
        RightClick();  // Back to the city.
        ClickRow(0);
        ClickRow(0);
        Look("plot_panel_" + std::to_string(plot));
        ClickOk();
        EXPECT_TRUE(Give(CommandGroup::kPlots, plot));
        EXPECT_EQ(GetOfficerVigour(officer), 60);
    }
    // Four plots out of ten commands. The attempt that follows fails because `Rest` was not called
    // after the last one.
    EXPECT_EQ(GetForceCommandsLeft(force), 6);
    EXPECT_FALSE(Give(CommandGroup::kPlots, kRumours)) << "he has acted";
}

TEST_F(CovertCommand, ADefectorIsWonOnlyOnce) {
    // Makes the chance certain before the command is played; otherwise the result would depend on
    // the starting month.
    ASSERT_TRUE(FindMonthWhen([&] { return SecretDefectorTest(officer, governor); }));
    for (int field = 0; field < 3; ++field) ClickRow(0);
    Look("defector_panel");
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kPlots, kDefector));
    EXPECT_TRUE(IsOfficerPledgedTo(governor, force));

    // With a rested officer, what prevents the second attempt is the governor's pledge and not a
    // tired plotter.
    Rest();
    ClickRow(0);
    ClickRow(0);
    RightClick();
    EXPECT_FALSE(Give(CommandGroup::kPlots, kDefector));
}

TEST_F(CovertCommand, AnAgentWhoCannotReachTheNewCityIsReplaced) {
    const CityId outpost{10};
    world.GiveCity(outpost, force);
    world.AddOfficer(outpost);
    const OfficerId local = world.AddOfficer(outpost, {.loyalty = 100});
    ASSERT_TRUE(FindMonthWhen([&] { return AgentPlantSucceeds(local); }));
    ClickRow(0);
    ClickRow(0);
    Look("agent_panel");
    ClickButton("對象城市"_big5);
    // Picks city 7, which the officer from the capital cannot reach. His place becomes empty, and
    // the next click fills it with `local` from city 10.
    ClickRow(1);
    ClickRow(0);
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kCityAffairs, kAgent));
    EXPECT_TRUE(IsPlantedAgentOf(local, force));
    EXPECT_EQ(GetOfficerCity(local), CityId{7});
    // The first choice was only replaced on the panel, so he must still be free to act.
    EXPECT_FALSE(HasOfficerActed(officer));
}

TEST_F(CovertCommand, AnotherForcesAgentSentAwayGoesHome) {
    const ForceId distant = world.AddForce({12});
    // Each case names the force the officer secretly serves, the command that sends him away, and
    // the city where he must turn up.
    const struct {
        ForceId master;
        Affair affair;
        CityId home;
    } cases[] = {{foes, kAgent, target}, {distant, kAgent, CityId{12}}, {distant, kTraining, CityId{12}}};
    const GameRecords start = Game();
    for (const auto& each : cases) {
        // Every case changes sides, city and experience, so each one starts again from the saved
        // records.
        Game() = start;
        SetPlantedAgent(officer);
        SetOfficerHoldingForce(officer, each.master);
        ClickRow(0);
        // An agent needs a target city as well as a man; training asks for the man alone.
        if (each.affair == kAgent) ClickRow(0);
        ClickOk();
        EXPECT_TRUE(Give(CommandGroup::kCityAffairs, each.affair));
        EXPECT_EQ(GetOfficerForce(officer), each.master);
        EXPECT_EQ(GetOfficerCity(officer), each.home);
        EXPECT_FALSE(IsPlantedAgent(officer));
        EXPECT_FALSE(IsOfficerInTraining(officer));
        EXPECT_EQ(GetOfficerExperience(officer), 100);
        EXPECT_EQ(GetForceCommandsLeft(force), 9);
    }
}

TEST_F(CovertCommand, TradeAndTraining) {
    // Refused at once, because the capital has no market yet.
    EXPECT_FALSE(Give(CommandGroup::kCityAffairs, kTrade));
    GetCityProfile(capital).market = true;
    SetProvisionsSellRate(10);
    ClickMenuRow(0);
    ClickRow(0);
    EnterNumber(995);
    Look("trade_panel");
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kCityAffairs, kTrade));
    // At a rate of 10, the 995 provisions bring 995 / 10 = 99 gold, the rest being cut off, while
    // all 995 leave the store: 50000 - 995 = 49005.
    EXPECT_EQ(GetForceGold(force), 10099);
    EXPECT_EQ(GetForceProvisions(force), 49005);

    Rest();
    ClickRow(0);
    Look("training_panel");
    ClickOk();
    EXPECT_TRUE(Give(CommandGroup::kCityAffairs, kTraining));
    EXPECT_TRUE(IsOfficerInTraining(officer));
}

TEST_F(CovertCommand, ACityIsInspectedOnceAMonth) {
    // The plague is what brings up the relief menu after the inspection; its first row costs 3000
    // gold.
    SetCityPlague(capital);
    ClickRow(0);
    ClickRow(0);
    Look("inspection_panel");
    ClickOk();
    Look("relief_menu");
    ClickMenuRow(0);
    EXPECT_TRUE(Give(CommandGroup::kCityAffairs, kInspect));
    EXPECT_EQ(GetForceGold(force), 7000);
    EXPECT_EQ(GetOfficerExperience(officer), 325);
    // Makes the officer fit again, so the refusal must come from the city having been inspected
    // this month.
    Rest();
    EXPECT_FALSE(Give(CommandGroup::kCityAffairs, kInspect));
}

TEST_F(CovertCommand, BackingOutOfAnotherCitysInspectorLeadsToTheCities) {
    const CityId second{2};
    const OfficerId local = world.AddOfficer(second);
    SetCityPlague(second);
    ClickRow(0);
    ClickRow(0);
    ClickButton("對象城市"_big5);
    ClickRow(1);
    // Backs out of the list of inspectors in city 2. This leads to the list of cities, so the city
    // has to be clicked again before the inspector.
    RightClick();
    ClickRow(1);
    ClickRow(0);
    ClickOk();
    ClickMenuRow(0);
    EXPECT_TRUE(Give(CommandGroup::kCityAffairs, kInspect));
    EXPECT_TRUE(IsCityInspected(second));
    EXPECT_TRUE(HasOfficerActed(local));
    EXPECT_FALSE(HasOfficerActed(officer));
}

TEST_F(CovertCommand, EachMenuRowOfAnInspectionDoesWhatItSays) {
    const struct {
        InspectionEvent event;
        int row;
        bool pleases;
    } cases[] = {
        {InspectionEvent::kStormRelief, 2, true},     {InspectionEvent::kHarvestFestival, 0, false},
        {InspectionEvent::kHarvestFestival, 1, true}, {InspectionEvent::kPetition, 0, false},
        {InspectionEvent::kPetition, 1, true},        {InspectionEvent::kPetition, 2, false},
        {InspectionEvent::kPetition, 3, true},        {InspectionEvent::kOffer, 0, true},
        {InspectionEvent::kAlmsRequest, 1, false},
    };
    const Bytes before = ScreenPixels();
    for (const auto& test : cases) {
        // Put back to 50 each time, since a case counts as pleasing when the loyalty ends above
        // that.
        SetCityLoyalty(capital, 50);
        Look("inspection_" + std::to_string(ToNumber(test.event)));
        ClickMenuRow(test.row);
        RunInspectionEvent({capital, officer}, test.event);
        EXPECT_EQ(GetCityLoyalty(capital) > 50, test.pleases) << ToNumber(test.event) << " " << test.row;
    }

    SetCityLoyalty(capital, 10);
    Look("provisions_question");
    ClickButton("可"_big5);
    EnterNumber(6000);
    RunInspectionEvent({capital, officer}, InspectionEvent::kProvisionsRequest);
    EXPECT_EQ(GetCityLoyalty(capital), 20);
    // After all the events the screen must look as it did before the first, with no window left
    // behind.
    EXPECT_EQ(ScreenPixels(), before);
}

}  // namespace
}  // namespace tessaral
