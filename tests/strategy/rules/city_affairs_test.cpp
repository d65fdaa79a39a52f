/*
 * Checks the rules for what a force does with its officers and cities: planting agents, training,
 * trading provisions and answering the events of an inspection. The fixture sets a player force
 * with one city beside a force with two, and shares one officer as agent and inspector. Where
 * chance decides, a test measures the odds over many months or looks for a month with the outcome
 * it needs.
 */
#include <gtest/gtest.h>

#include "strategy/rules/agents.h"
#include "strategy/rules/inspection.h"
#include "strategy/rules/trade.h"
#include "tests/support/core/test_world.h"
#include "tests/support/strategy/odds.h"

namespace tessaral {
namespace {

class CityAffairsRules : public testing::Test {
protected:
    // He still serves us, but the force recorded as holding him is the other one, so the rules
    // treat him as their man in our ranks.
    void MakeHimTheirAgent() {
        SetPlantedAgent(officer);
        SetOfficerHoldingForce(officer, them);
    }

    // Members are initialised in the order of declaration, so the world must stay first and the
    // officer must follow his city and the forces.
    TestWorld world;
    const ForceId us = world.AddPlayerForce({3});
    const ForceId them = world.AddForce({1, 2});
    const CityId home{3};
    const OfficerId officer = world.AddOfficer(home, {.war = 80, .soldiers = 3000, .loyalty = 100});
    const Inspection visit{home, officer};
};

TEST_F(CityAffairsRules, AnObscureOfficerSettlesAsAnAgent) {
    EXPECT_EQ(ChooseAgentTargetCities(ListAgentBaseCities(us)), Cities({2}));
    EXPECT_NEAR(PercentOfMonths([&] { return AgentPlantSucceeds(officer); }), 44, kOddsTolerance);
    // The search stops in a month when the attempt succeeds, and PlantAgent below relies on that
    // month still being current.
    ASSERT_TRUE(FindMonthWhen([&] { return AgentPlantSucceeds(officer); }));
    EXPECT_EQ(PlantAgent(CityId{2}, officer), AgentResult::kPlanted);
    EXPECT_TRUE(IsOfficerFree(officer) && IsPlantedAgentOf(officer, us));
    EXPECT_EQ(GetCityReserve(home), 3000);
    EXPECT_EQ(GetForceCommandsLeft(us), 9);
    world.ExpectConsistent();
}

TEST_F(CityAffairsRules, TheirAgentGoesHomeEvenWhenTheyHaveNoCapital) {
    world.AddForce({4});
    MakeHimTheirAgent();
    // City 9 is not theirs, so with their ruler there they have no capital, and the agent falls
    // back on a city they do hold.
    SetOfficerCity(GetForceRuler(them), CityId{9});
    EXPECT_EQ(PlantAgent(CityId{4}, officer), AgentResult::kWentHomeToCapital);
    EXPECT_EQ(GetOfficerCity(officer), CityId{1});
    EXPECT_EQ(GetOfficerForce(officer), them);
    EXPECT_EQ(GetForceCommandsLeft(us), 9);
}

TEST_F(CityAffairsRules, TrainingTakesAYearUnlessHeIsTheirAgent) {
    const OfficerId trainee = world.AddOfficer(home, {.loyalty = 100});
    EXPECT_TRUE(StartOfficerTraining(trainee));
    EXPECT_TRUE(IsOfficerInTraining(trainee));
    EXPECT_EQ(GetOfficerTrainingMonths(trainee), 12);

    MakeHimTheirAgent();
    // The attempt exposes him: he goes over to them, but his 3000 soldiers stay behind in our
    // reserve.
    EXPECT_FALSE(StartOfficerTraining(officer));
    EXPECT_EQ(GetOfficerForce(officer), them);
    EXPECT_EQ(GetCityReserve(home), 3000);
    world.ExpectConsistent();
}

TEST_F(CityAffairsRules, TheMerchantRoundsInHisFavourAndTheCapsLimitADeal) {
    SetProvisionsSellRate(12);
    SetProvisionsBuyRate(7);
    // 119 / 12 is 9.9 and pays 9 gold, while 50000 / 7 is 7142.9 and costs 7143.
    EXPECT_EQ(StocksAfterSale(us, 119).gold, 10009);
    EXPECT_EQ(StocksAfterPurchase(us, 50000).gold, 10000 - 7143);
    SetForceGold(us, kMaxGold - 100);
    // Room for 100 more gold at 12 provisions apiece limits the sale to 1200; below, 3 gold at 7
    // apiece buys 21.
    EXPECT_EQ(SellProvisionsLimits(us).maximum, 1200);
    SetForceGold(us, 3);
    EXPECT_EQ(BuyProvisionsLimits(us).maximum, 21);
}

TEST_F(CityAffairsRules, DisastersAreMetOnlyInTheirMonths) {
    // Rows with two flags fix the precedence, such as plague before locusts in month 4. The last
    // two rows have a flag but the wrong month.
    const struct {
        CityFlag flags;
        int month;
        std::optional<InspectionEvent> event;
    } cases[] = {
        {CityFlag::kGoodHarvest | CityFlag::kPlague, 7, InspectionEvent::kHarvestFestival},
        {CityFlag::kPlague | CityFlag::kLocusts, 4, InspectionEvent::kPlagueRelief},
        {CityFlag::kLocusts | CityFlag::kPoorHarvest, 7, InspectionEvent::kLocustRelief},
        {CityFlag::kPoorHarvest, 7, InspectionEvent::kFamineRelief},
        {CityFlag::kTyphoon, 4, InspectionEvent::kStormRelief},
        {CityFlag::kLocusts, 10, std::nullopt},
        {CityFlag::kPlague, 2, std::nullopt},
    };
    for (const auto& test : cases) {
        GetCityRecord(home).flags = test.flags;
        Game().calendar.month = test.month;
        const InspectionEvent event = ChooseInspectionEvent(visit);
        // The comparison depends on the order of the enumeration: the events in this table come
        // before kPetition, and anything from there on counts as no such event.
        EXPECT_EQ(event < InspectionEvent::kPetition ? std::optional(event) : std::nullopt, test.event) << test.month;
    }
}

TEST_F(CityAffairsRules, BeggarsComeIndependentlyOfPetitioners) {
    SetCityLoyalty(home, 20);
    SetForceReputation(us, 0);
    const auto odds = [&](InspectionEvent event) {
        return PercentOfMonths([&] { return ChooseInspectionEvent(visit) == event; });
    };
    // Petitioners come first, at 20 percent. Beggars have the same odds among the remaining 80
    // percent, which gives 16.
    EXPECT_NEAR(odds(InspectionEvent::kPetition), 20, kOddsTolerance);
    EXPECT_NEAR(odds(InspectionEvent::kAlmsRequest), 16, kOddsTolerance);
}

TEST_F(CityAffairsRules, AlmsAreJudgedByTheCitysSizeAndMood) {
    const struct {
        int gold;
        AlmsDegree degree;
        int loyalty;
    } cases[] = {
        {1429, AlmsDegree::kInsulting, 57}, {1430, AlmsDegree::kModest, 66}, {6930, AlmsDegree::kGenerous, 86}};
    for (const auto& test : cases) {
        // Loyalty starts from 60 for each gift, so the changes of -3, +6 and +26 do not add up.
        SetCityLoyalty(home, 60);
        EXPECT_EQ(GiveAlms(visit, GiftKind::kGold, test.gold), test.degree);
        EXPECT_EQ(GetCityLoyalty(home), test.loyalty);
    }

    // A city without people must not break the measure by size; 400 provisions already count as
    // lavish there.
    SetCityPopulation(home, 0);
    SetCityLoyalty(home, 0);
    EXPECT_EQ(GiveAlms(visit, GiftKind::kProvisions, 400), AlmsDegree::kLavish);
    SetCityLoyalty(home, 0);
    EXPECT_EQ(GrantProvisions(visit, 7), 7);
}

TEST_F(CityAffairsRules, ReliefOffersOnlyWhatCanBePaidFor) {
    SetForceGold(us, 2999);
    EXPECT_EQ(ListReliefActions(home, InspectionEvent::kPlagueRelief),
              (std::vector{ReliefAction::kProvisions, ReliefAction::kEncourage}));
    EXPECT_EQ(GiveRelief(visit, InspectionEvent::kFamineRelief, ReliefAction::kProvisions), 75);
    EXPECT_EQ(GetForceProvisions(us), 37500);
    EXPECT_GE(GetCityLoyalty(home), 68);
}

}  // namespace
}  // namespace tessaral
