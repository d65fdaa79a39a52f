/*
 * Runs typhoons, floods, locusts, plague and riots on a player's single city and compares the
 * city, its ruler and the force with exact figures. Typhoons, floods and locusts are set by hand
 * and run directly, while the spread of the plague and the outbreak of a riot are awaited over
 * several seeds. The log supplies the reported words, the cities affected and the menu offered.
 */
#include "calendar/disasters/pests.h"
#include "calendar/disasters/riots.h"
#include "calendar/disasters/weather.h"
#include "core/records/city.h"
#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/network.h"
#include "core/rules/queries.h"
#include "core/world/cities.h"
#include "tests/support/calendar/event_test.h"

namespace tessaral {
namespace {

class DisasterTest : public EventTest {
protected:
    const ForceId force = world.AddPlayerForce({1});
    const OfficerId ruler = GetForceRuler(force);
    const CityId city{1};
};

TEST_F(DisasterTest, DykesBluntATyphoonWhichIsFeltOnlyInApril) {
    struct Case {
        int dykes, dykes_left, commerce, reserve, soldiers;
    };
    // Full dykes lose 20 points and hold the damage to one percent of commerce and reserve.
    // Without dykes the city loses 34 of 100 commerce, 11 percent of the reserve and a tenth of
    // the soldiers.
    for (const Case& test : {Case{100, 80, 99, 990'000, 1000}, Case{0, 0, 66, 890'000, 900}}) {
        SetCityFloodControl(city, test.dykes);
        SetCityCommerce(city, 100);
        SetCityReserve(city, 1'000'000);
        SetOfficerSoldiers(ruler, 1000);
        SetCityTyphoon(city);
        // The typhoon is set once for three months, so damage in January or July would show as a
        // second loss.
        for (int month : {1, 4, 7}) {
            SetDate(month);
            ReportTyphoons();
        }
        EXPECT_EQ(GetCityFloodControl(city), test.dykes_left);
        EXPECT_EQ(GetCityCommerce(city), test.commerce);
        EXPECT_EQ(GetCityReserve(city), test.reserve);
        EXPECT_EQ(GetOfficerSoldiers(ruler), test.soldiers);
    }
}

TEST_F(DisasterTest, AFloodIsNamedAfterItsBasin) {
    SetDate(4);
    SetCityFlood(cities::kShouchun);
    ReportFloods();
    EXPECT_TRUE(log.Told("淮河流域"));
}

TEST_F(DisasterTest, PestsMoveOnAndJanuaryEndsThePlague) {
    SetDate(7);
    SetCityPlague(city);
    SetCityLocusts(city);
    RunLocusts();
    EXPECT_FALSE(HasCityLocusts(city));
    // The log names the city to which the locusts moved.
    EXPECT_TRUE(HasCityLocusts(log.affected_cities.at(0)));

    ASSERT_TRUE(SomeSeed(RunPlague, [&] { return log.Told("蔓延"); }));
    EXPECT_FALSE(HasCityPlague(city));
    EXPECT_TRUE(AreCitiesAdjacent(city, log.affected_cities.at(0)));
    SetDate(1);
    RunPlague();
    EXPECT_TRUE(CollectAllCitiesKeyed(CityFilter::kAll, HasCityPlague).empty());
}

TEST_F(DisasterTest, APlayerAnswersARiotAsHeCanAfford) {
    struct Case {
        int gold;
        std::optional<int> choice;
        int menu_size, loyalty, reputation;
    };
    // With 7999 gold the menu is one row shorter than with 10000. Leaving it without a choice
    // changes neither loyalty nor reputation.
    for (const Case& test :
         {Case{10000, 2, 3, 35, 205}, Case{7999, 1, 2, 14, 185}, Case{10000, std::nullopt, 3, 20, 200}}) {
        SetForceReputation(force, 200);
        SetForceGold(force, test.gold);
        SetCityLoyalty(city, 20);
        log.menu_choice = test.choice;
        ASSERT_TRUE(SomeSeed(RunRiots, [&] { return log.menu_size != 0; }));
        EXPECT_EQ(log.menu_size, test.menu_size);
        EXPECT_EQ(GetCityLoyalty(city), test.loyalty);
        EXPECT_EQ(GetForceReputation(force), test.reputation);
    }
}

}  // namespace
}  // namespace tessaral
